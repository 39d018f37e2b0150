#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// Rows of the answer history as the progress program reads them.

// One child: every spelling whose case-folded, trimmed form is key.
struct ChildEntry
{
    QString key;
    QString name; // the most recent spelling
};

// One test; the end columns are meaningful only when finished.
struct TestRecord
{
    qint64 id = 0;
    QString childName;
    QString mode; // empty when the sign named no mode
    QString startedAt;
    qint64 startedMs = 0;
    int problemsPlanned = 0;
    bool finished = false;
    QString endedAt;
    qint64 endedMs = 0;
    int problemsAnswered = 0;
    int right = 0;
    int wrong = 0;
    double percentage = 0.0;
    QString timeTaken;
    double elapsedSeconds = 0.0;
};

// One answer as the practice program checked it.
struct AnswerRecord
{
    qint64 testId = 0;
    int problemNumber = 0;
    QString operand1;
    QString sign;
    QString operand2;
    QString typed;
    double expected = 0.0;
    bool correct = false;
    QString shownAt;
    QString checkedAt;
    qint64 checkedMs = 0;
    qint64 responseMs = 0;
};

// A child's tests and answers in a period, answers in the order they were checked.
struct ChildHistory
{
    QList<TestRecord> tests; // oldest first
    QList<AnswerRecord> answers;
};
