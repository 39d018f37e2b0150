#pragma once

#include "domain/Fluency.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Rows of a class's history as a teacher reads them from the class server, summed up there so
// that only a few rows a child cross the network.

// The stretches of time one reading of a class covers, in ms since the epoch.
struct ClassSpans
{
    qint64 weekFromMs = 0;         // this week's tests start at or after this
    qint64 previousWeekFromMs = 0; // the week before: from here up to weekFromMs
    qint64 periodFromMs = 0;       // the tests the fact states are judged on start here or later
    // The same judgement as it stood earlier: tests from earlierFromMs up to earlierToMs.
    qint64 earlierFromMs = 0;
    qint64 earlierToMs = 0;
};

// One child of a class with the counts of this week and of the week before.
struct ClassChildRow
{
    QString key;
    QString name; // the most recent spelling
    int testsThisWeek = 0;
    int answersThisWeek = 0;
    int rightThisWeek = 0;
    int answersWeekBefore = 0;
    int rightWeekBefore = 0;
};

// A child's latest tries at one fact (as its captions read), oldest first, in the period or as
// it stood earlier.
struct ClassFactTries
{
    bool earlier = false;
    QString childKey;
    QString operand1;
    QString sign;
    QString operand2;
    QList<FactTry> tries; // at most Fluency::triesJudged
};

// Everything one reading of a class brings back.
struct ClassSnapshot
{
    QString className;
    ClassSpans spans;
    QList<ClassChildRow> children; // by key
    QList<ClassFactTries> facts;
};

Q_DECLARE_METATYPE(ClassSnapshot)
