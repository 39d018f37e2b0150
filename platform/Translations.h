#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <vector>

// Puts a program's texts, and Qt's own (the standard buttons, the file and print dialogs), into
// the first of the desktop's languages that the program has been translated into, for as long as
// it lives. English, the language the texts are written in, needs no translation: a desktop that
// prefers English before any translated language keeps the program in English.
class Translations
{
public:
    // catalogue names the program's translations, ":/i18n/<catalogue>_<language>.qm";
    // uiLanguages is the desktop's order of preference, as QLocale::uiLanguages() gives it.
    Translations(const QString &catalogue, const QStringList &uiLanguages);
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // The language the texts are shown in, such as "fr" or "pt_BR"; "en" when untranslated.
    QString language() const { return m_language; }

    // The languages a program has translations for, from the files in its resources: "de", "es".
    static QStringList available(const QString &catalogue);

private:
    void install(const QString &name, const QString &directory);

    QString m_language = QStringLiteral("en");
    std::vector<std::unique_ptr<QTranslator>> m_installed;
};
