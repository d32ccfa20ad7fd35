// StartDir: the folder the program started in, where the settings file lives. The main window
// records it at start-up; every settings access builds its path from the value at that moment.
#pragma once
#include <QString>

namespace bv {

// Empty until setStartDir is called.
QString startDir();
void setStartDir(const QString& folder);

}  // namespace bv
