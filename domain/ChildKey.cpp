/*
 * Trims the blanks around a typed name to get the shown name, and case-folds that trimmed name to
 * get the key.
 */
#include "domain/ChildKey.h"

namespace ChildKey {

QString displayName(const QString &typed)
{
    return typed.trimmed();
}

QString of(const QString &typed)
{
    return displayName(typed).toCaseFolded();
}

} // namespace ChildKey
