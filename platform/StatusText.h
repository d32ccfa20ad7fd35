// The one line of the status bar, as the subsystems write it. The main window connects it to
// its status bar; lower layers only ever write.
#pragma once
#include <QString>
#include <functional>

namespace bv {

class StatusText {
public:
    void connect(std::function<void(const QString&)> sink) { sink_ = std::move(sink); }
    void set(const QString& text) const {
        if (sink_) sink_(text);
    }

private:
    std::function<void(const QString&)> sink_;
};

}  // namespace bv
