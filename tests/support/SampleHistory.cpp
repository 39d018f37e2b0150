/*
 * Builds a fixed practice history for tests. now() is a set moment, day() gives times a number of
 * days before it, and write() inserts, between one begin() and commit(), four finished tests and
 * one unfinished one. The child's name is spelled " robin ", "Robin" and "ROBIN", and one test has
 * an empty name.
 */
#include "SampleHistory.h"

namespace SampleHistory {

namespace {

using Answer = HistoryFixture::Answer;

// Answers of one test with their check times laid out 5 s apart from the start.
QList<Answer> timed(qint64 startedMs, QList<Answer> answers)
{
    // With start S and a response of 2100 ms, the first answer becomes problem 1, checked at S +
    // 5000 and shown at S + 2900.
    for (qsizetype i = 0; i < answers.size(); ++i) {
        answers[i].problemNumber = int(i + 1);
        answers[i].checkedMs = startedMs + 5000 * (i + 1);
        answers[i].shownMs = answers[i].checkedMs - answers[i].responseMs;
    }
    return answers;
}

Answer fact(const char *first, const char *sign, const char *second, double expected,
            const char *typed, qint64 responseMs)
{
    return HistoryFixture::answer(QString::fromLatin1(first), QString::fromLatin1(sign),
                                  QString::fromLatin1(second), expected, QString::fromLatin1(typed),
                                  responseMs);
}

} // namespace

QDateTime now()
{
    // A fixed moment keeps every day() value the same from run to run. It is in local time, so the
    // milliseconds still depend on the time zone.
    return QDateTime(QDate(2026, 12, 10), QTime(17, 0));
}

qint64 day(int daysBefore)
{
    // day(2) is two days before now(), in milliseconds since the epoch.
    return now().addDays(-daysBefore).toMSecsSinceEpoch();
}

void write(HistoryFixture &fixture)
{
    fixture.begin();
    fixture.addFinishedTest(QStringLiteral(" robin "), QStringLiteral("Multiplication"), day(40),
                            timed(day(40), {fact("7", "X", "8", 56, "56", 2100)}));
    // Robin's second test took its problems from the review plan.
    const qint64 plannedId = fixture.addFinishedTest(
        QStringLiteral("Robin"), QStringLiteral("Multiplication"), day(2),
        timed(day(2), {fact("7", "X", "8", 56, "56", 1800), fact("3", "X", "4", 12, "13", 4000),
                       fact("7", "X", "8", 56, "56", 2500)}));
    // The id returned for the second Robin test is used to mark that row as taken from the review
    // plan.
    fixture.exec(QStringLiteral("UPDATE tests SET review_plan = 1 WHERE id = %1").arg(plannedId));
    HistoryFixture::Test open;
    open.childName = QStringLiteral("ROBIN");
    open.mode = QStringLiteral("Addition");
    open.startedMs = day(1);
    open.problemsPlanned = 20;
    // Twenty problems are planned, but only the two answers below are added, so the test stays
    // open partway through.
    open.finished = false;
    const qint64 openId = fixture.addTest(open);
    for (const Answer &answer :
         timed(day(1), {fact("2", "+", "2", 4, "4", 1000), fact("2", "+", "3", 5, "6", 6000)}))
        fixture.addAnswer(openId, answer);
    fixture.addFinishedTest(
        QStringLiteral("Alex"), QStringLiteral("Division"), day(3),
        timed(day(3), {fact("56", "/", "7", 8, "8", 2000), fact("12", "/", "3", 4, "4", 2900)}));
    // A finished test with an empty child name.
    fixture.addFinishedTest(QString(), QStringLiteral("Subtraction"), day(5),
                            timed(day(5), {fact("9", "-", "4", 5, "5", 3000)}));
    fixture.commit();
}

} // namespace SampleHistory
