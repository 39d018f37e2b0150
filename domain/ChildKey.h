#pragma once

#include <QString>

// How a typed name becomes a child: blanks around it do not count, and neither do capitals, so
// "Robin", " robin" and "ROBIN " are one child, shown as last typed.
namespace ChildKey {

// The name as it is kept and shown: without the blanks around it.
QString displayName(const QString &typed);
// The key every record and preference of the child is filed under: the shown name, case-folded.
QString of(const QString &typed);

} // namespace ChildKey
