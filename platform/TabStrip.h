// A tab strip: a row of tabs over a framed page area. It contains nothing itself; the pages
// are separate frames laid over it. Click runs when the user clicks a tab, also the one
// already selected; the second press of a double-click is no second click.
#pragma once
#include <QStringList>
#include <QWidget>
#include <functional>

class QTabBar;

namespace bv {

class TabStrip : public QWidget {
    Q_OBJECT
public:
    TabStrip(QWidget* parent, const QString& name, const QStringList& captions);

    int SelectedIndex() const;  // 1-based
    void setSelectedIndex(int index);
    int count() const;
    QTabBar* tabBar() const { return bar_; }
    // The rectangle of tab i (1-based) in the strip's coordinates, for tests that click a tab.
    QRect tabRect(int index) const;

    std::function<void()> onClick;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    QTabBar* bar_;
};

}  // namespace bv
