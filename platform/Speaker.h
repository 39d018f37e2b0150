#pragma once

#include <QLocale>
#include <QString>

#include <functional>

// Says short sentences aloud, never making its caller wait: a sentence starts as soon as the
// speech engine can take it, and a new sentence cuts off the one still being said.
class Speaker
{
public:
    // Why the speaker cannot speak, as a sentence for the program's warnings.
    using FailureHandler = std::function<void(const QString &reason)>;

    virtual ~Speaker() = default;

    // Sentences in the language of locale will be wanted: a speaker may load its engine and choose
    // its voice now, so that the first of them is not late. Returns at once.
    virtual void prepare(const QLocale &locale) { Q_UNUSED(locale); }
    // Says text in the language of locale, with a voice of that language. Returns at once.
    virtual void say(const QString &text, const QLocale &locale) = 0;
    // Cuts off the sentence being said, if any. Returns at once.
    virtual void stop() = 0;

    // Called on the caller's thread, once, when the speaker finds it cannot speak (no speech
    // engine, no voice for the language, or an engine that has stopped saying anything); from
    // then on it says nothing. A sentence that fails now and then is not such a failure.
    virtual void setFailureHandler(FailureHandler handler) = 0;
};
