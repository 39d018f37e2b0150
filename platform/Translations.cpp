#include "platform/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>

namespace {

const QString folder = QStringLiteral(":/i18n");
const QString suffix = QStringLiteral(".qm");

QString fileName(const QString &catalogue, const QString &language)
{
    return catalogue + u'_' + language;
}

// "fr-CA" gives "fr_CA" and then "fr": a regional translation first, then the language's own.
QStringList candidates(const QString &uiLanguage)
{
    QString name = uiLanguage;
    name.replace(u'-', u'_');
    QStringList names{name};
    const qsizetype separator = name.indexOf(u'_');
    if (separator > 0)
        names.append(name.left(separator));
    return names;
}

} // namespace

Translations::Translations(const QString &catalogue, const QStringList &uiLanguages)
{
    for (const QString &uiLanguage : uiLanguages) {
        for (const QString &language : candidates(uiLanguage)) {
            // The texts are written in English: a desktop that prefers it gets them as written.
            if (language == u"en")
                return;
            if (!QFile::exists(folder + u'/' + fileName(catalogue, language) + suffix))
                continue;
            install(fileName(catalogue, language), folder);
            // Qt's own texts where Debian's translations of Qt are installed; without them the
            // standard buttons stay in English and everything else is still translated.
            install(fileName(QStringLiteral("qtbase"), language),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            m_language = language;
            return;
        }
    }
}

Translations::~Translations()
{
    for (const std::unique_ptr<QTranslator> &translator : m_installed)
        QCoreApplication::removeTranslator(translator.get());
}

void Translations::install(const QString &name, const QString &directory)
{
    auto translator = std::make_unique<QTranslator>();
    // No search delimiters: "qtbase_pt_BR" missing must not fall back to another file.
    if (!translator->load(name, directory, QString(), suffix) ||
        !QCoreApplication::installTranslator(translator.get()))
        return;
    m_installed.push_back(std::move(translator));
}

QStringList Translations::available(const QString &catalogue)
{
    const QString prefix = catalogue + u'_';
    QStringList languages;
    for (const QString &name : QDir(folder).entryList({prefix + u'*' + suffix}))
        languages.append(name.mid(prefix.size()).chopped(suffix.size()));
    return languages;
}
