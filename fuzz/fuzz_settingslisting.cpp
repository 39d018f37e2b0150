// The settings window's checks, messages, listing and log-cleared record, over any texts typed
// into its boxes: whatever the checks accept, the problem generator can pose problems from.
//
// Input: lines holding the texts of AdditionHigh, AdditionLow, SubtractionHigh, MultiLevel,
// DivHigh, NumberOfProblems, the stored PlaySounds and the user name, in that order; missing
// lines are empty.

#include "domain/FactRanges.h"
#include "FuzzCheck.h"
#include "platform/Conversions.h"
#include "settings/SettingsListing.h"

#include <QHash>
#include <QStringList>

#include <cstdint>

using Conversions::numericValue;
using Conversions::toInt16;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QStringList boxes =
        QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)).split(u'\n');
    while (boxes.size() < 8)
        boxes.append(QString());
    const QString &userName = boxes[7];

    const SettingsListing::SetupNumbers numbers{.additionHigh = numericValue(boxes[0]),
                                                .additionLow = numericValue(boxes[1]),
                                                .subtractionHigh = numericValue(boxes[2]),
                                                .multiplicationLevel = numericValue(boxes[3]),
                                                .divisionHigh = numericValue(boxes[4]),
                                                .numberOfProblems = numericValue(boxes[5])};
    if (const auto failed = SettingsListing::firstFailedCheck(numbers)) {
        const QString message = SettingsListing::checkMessage(*failed);
        FUZZ_CHECK(message.endsWith(QLatin1String("\r\n\r\nPlease Try Again!")));
        FUZZ_CHECK(message.count(QLatin1String("\r\n")) == 3);
    } else {
        // A whole sum inside the range typed, and bounds for the other modes that hold at least
        // one problem and stay within the numbers the window allows.
        const auto sums = FactRanges::additionSums(numbers.additionLow, numbers.additionHigh);
        FUZZ_CHECK(sums.smallest <= sums.largest);
        FUZZ_CHECK(sums.smallest >= numbers.additionLow && sums.largest <= numbers.additionHigh);
        for (const double high : {numbers.subtractionHigh, numbers.divisionHigh})
            FUZZ_CHECK(toInt16(high) >= 1 && toInt16(high) <= 999);
        FUZZ_CHECK(toInt16(numbers.multiplicationLevel) >= 1 &&
                   toInt16(numbers.multiplicationLevel) <= 30);
        // A count of at least one problem, taken as typed rather than held at a 16-bit end.
        FUZZ_CHECK(Conversions::fitsInt16(numbers.numberOfProblems) &&
                   toInt16(numbers.numberOfProblems) >= 1);
    }

    const QHash<QString, QString> stored = {
        {"AdditionHigh", boxes[0]},    {"AdditionLow", boxes[1]},
        {"SubtractionHigh", boxes[2]}, {"MultiplicationLevel", boxes[3]},
        {"DivisionHigh", boxes[4]},    {"NumberOfProblems", boxes[5]},
        {"PlaySounds", boxes[6]}};
    const QStringList lines = SettingsListing::listing(
        userName, [&](const QString &key) { return stored.value(key, QStringLiteral("<none>")); });
    FUZZ_CHECK(lines.size() == 8);
    FUZZ_CHECK(lines[0].startsWith(userName));
    FUZZ_CHECK(lines[1].contains(boxes[1] + QStringLiteral(" To ") + boxes[0] + u'.'));
    for (int box = 2; box <= 5; ++box)
        FUZZ_CHECK(lines[box].contains(boxes[box] + u'.'));
    FUZZ_CHECK(!lines.join(u'\n').contains(QStringLiteral("<none>")));
    FUZZ_CHECK(
        lines[6].endsWith(boxes[6] == u"1" ? QStringLiteral("On.") : QStringLiteral("Off.")));

    const QString record = SettingsListing::logClearedRecord(userName, boxes[5], boxes[6]);
    FUZZ_CHECK(record.startsWith(userName) && record.endsWith(QStringLiteral(".\r\n")));
    return 0;
}
