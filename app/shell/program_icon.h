#pragma once
// The program's icon: a headed anchor bolt set in a block of concrete, drawn at any size. The
// program gives it to every window (the title bars, the task bar, the About box).

#include <QIcon>

namespace kelvarin::shell {

QIcon programIcon();

} // namespace kelvarin::shell
