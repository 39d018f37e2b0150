#include "settings/ChildPreferences.h"

#include "domain/ChildKey.h"
#include "settings/SettingsStore.h"

#include <QUrl>

#include <algorithm>

namespace {

constexpr QStringView sectionPrefix = u"Child/";
constexpr QStringView weakFactsFirstKey = u"WeakFactsFirst";
constexpr QStringView readAloudKey = u"ReadAloud";
constexpr QStringView onText = u"1";
constexpr QStringView offText = u"0";

} // namespace

ChildPreferences::ChildPreferences(SettingsStore &store) : m_store(store) {}

QString ChildPreferences::sectionOf(const QString &childName)
{
    // The child key has no capital ASCII letters and the encoding writes its hexadecimal digits
    // in capitals, so two children never meet in one section even though the store compares
    // section names without regard to case. The key of a key is the key itself, so a typed name
    // and the child key it gives land in the same place.
    return sectionPrefix.toString() +
           QString::fromLatin1(QUrl::toPercentEncoding(ChildKey::of(childName)));
}

bool ChildPreferences::weakFactsFirst(const QString &childName) const
{
    return value(childName, weakFactsFirstKey);
}

bool ChildPreferences::setWeakFactsFirst(const QString &childName, bool on)
{
    return setValue(childName, weakFactsFirstKey, on);
}

bool ChildPreferences::readAloud(const QString &childName) const
{
    return value(childName, readAloudKey);
}

bool ChildPreferences::setReadAloud(const QString &childName, bool on)
{
    return setValue(childName, readAloudKey, on);
}

bool ChildPreferences::anyReadAloud() const
{
    const QStringList sections = m_store.sections();
    return std::any_of(sections.cbegin(), sections.cend(), [this](const QString &section) {
        return section.startsWith(sectionPrefix, Qt::CaseInsensitive) &&
               m_store.GetSetting(section, readAloudKey.toString()) == onText;
    });
}

QString ChildPreferences::errorString() const
{
    return m_store.errorString();
}

bool ChildPreferences::value(const QString &childName, QStringView key) const
{
    return m_store.GetSetting(sectionOf(childName), key.toString(), offText.toString()) == onText;
}

bool ChildPreferences::setValue(const QString &childName, QStringView key, bool on)
{
    return m_store.SaveSetting(sectionOf(childName), key.toString(),
                               (on ? onText : offText).toString());
}
