#include "TabStrip.h"
#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace bv {

TabStrip::TabStrip(QWidget* parent, const QString& name, const QStringList& captions) : QWidget(parent) {
    setObjectName(name);
    bar_ = new QTabBar(this);
    bar_->setObjectName(name + QStringLiteral("_tabs"));
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    bar_->setUsesScrollButtons(false);
    // Three captions must fit a strip 150 pixels wide, as the palette design has them.
    bar_->setStyleSheet(QStringLiteral(
        "QTabBar::tab { padding: 3px 6px; margin-right: 1px; border: 1px solid #9a9a9a; border-bottom: none;"
        " border-top-left-radius: 3px; border-top-right-radius: 3px; background: #dcdcdc; }"
        "QTabBar::tab:selected { background: #f4f4f4; margin-top: 0px; }"
        "QTabBar::tab:!selected { margin-top: 2px; }"));
    bar_->setFocusPolicy(Qt::NoFocus);
    for (const QString& c : captions) bar_->addTab(c);
    bar_->installEventFilter(this);
    connect(bar_, &QTabBar::tabBarClicked, this, [this](int i) {
        // A click on the tab already selected changes no index, but is a click all the same.
        if (i >= 0 && i == bar_->currentIndex() && onClick) onClick();
    });
    connect(bar_, &QTabBar::currentChanged, this, [this](int) {
        if (onClick) onClick();
    });
}

bool TabStrip::eventFilter(QObject* watched, QEvent* event) {
    // The tab bar would take a double-click as a second press, and click the tab again.
    if (watched == bar_ && event->type() == QEvent::MouseButtonDblClick) return true;
    return QWidget::eventFilter(watched, event);
}

int TabStrip::SelectedIndex() const { return bar_->currentIndex() + 1; }

void TabStrip::setSelectedIndex(int index) {
    const QSignalBlocker block(bar_);
    bar_->setCurrentIndex(index - 1);
}

int TabStrip::count() const { return bar_->count(); }

QRect TabStrip::tabRect(int index) const { return bar_->tabRect(index - 1).translated(bar_->pos()); }

void TabStrip::resizeEvent(QResizeEvent*) {
    bar_->setGeometry(2, 2, width() - 4, bar_->sizeHint().height());
}

void TabStrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QStyleOptionTabWidgetFrame opt;
    opt.initFrom(this);
    const int top = bar_->geometry().bottom();
    opt.rect = QRect(0, top, width(), height() - top);
    opt.shape = QTabBar::RoundedNorth;
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &opt, &p, this);
}

}  // namespace bv
