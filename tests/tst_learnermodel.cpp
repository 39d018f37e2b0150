#include "LearnerModel.h"

#include <QTest>

#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(QList<double>)

namespace {

// The constants of the learning benchmark's child without its random variation, so that every
// fact of difficulty 0 decays with alpha exactly.
LearnerModel::Constants plain()
{
    LearnerModel::Constants constants;
    constants.alpha = 0.3;
    constants.hardAlpha = 0.1;
    constants.alphaSpread = 0.0;
    constants.childSpread = 0.0;
    constants.c = 0.25;
    constants.tau = -0.8;
    constants.s = 0.5;
    constants.F = 1.0;
    constants.readSeconds = 0.8;
    constants.digitSeconds = 0.4;
    return constants;
}

} // namespace

// The simulated child of the learning benchmark: its activation, recall and answer times against
// values worked out by hand from the activation model's equations.
class tst_LearnerModel : public QObject
{
    Q_OBJECT
private slots:
    void activation_data();
    void activation();
    void recallAndTimes();
    void aFactNeverMetIsMissed();
};

void tst_LearnerModel::activation_data()
{
    QTest::addColumn<double>("difficulty");
    // The psychological seconds the fact was answered at.
    QTest::addColumn<QList<double>>("encounters");
    QTest::addColumn<double>("now");
    QTest::addColumn<double>("expected");

    // -0.3 ln 100
    QTest::newRow("one encounter, 100 s ago") << 0.0 << QList<double>{0} << 100.0 << -1.381551;
    // alpha 0.3 + 0.1
    QTest::newRow("a hard fact decays faster") << 1.0 << QList<double>{0} << 100.0 << -1.842068;
    // The second trace decays with 0.25 e^(-0.3 ln 10) + 0.3 = 0.425297.
    QTest::newRow("a second encounter decays by the activation it met")
        << 0.0 << QList<double>{0, 10} << 110.0 << -0.954073;
    // The third decays with 0.25 e^(ln(20^-0.3 + 10^-0.425297)) + 0.3 = 0.495668: massed
    // practice leaves traces that fade fast.
    QTest::newRow("three massed encounters, 1000 s later")
        << 0.0 << QList<double>{0, 10, 20} << 1020.0 << -1.558335;
}

void tst_LearnerModel::activation()
{
    QFETCH(double, difficulty);
    QFETCH(QList<double>, encounters);
    QFETCH(double, now);
    QFETCH(double, expected);

    LearnerModel child(plain(), 1);
    const int fact = child.addFact(difficulty);
    QVERIFY(std::isinf(child.activation(fact, 0.0)));
    for (const double at : encounters)
        child.answer(fact, at, 1);
    QVERIFY2(std::abs(child.activation(fact, now) - expected) < 1e-5,
             qPrintable(QString::number(child.activation(fact, now), 'f', 6)));
}

void tst_LearnerModel::recallAndTimes()
{
    const LearnerModel child(plain(), 1);
    // At the threshold even odds; one noise unit above it 1 / (1 + e^-1).
    QCOMPARE(child.recallProbability(-0.8), 0.5);
    QVERIFY(std::abs(child.recallProbability(-0.3) - 0.731059) < 1e-6);
    QCOMPARE(child.recallProbability(-std::numeric_limits<double>::infinity()), 0.0);
    // e^0 s to recall, 0.8 s to read, two digits and Enter at 0.4 s.
    QVERIFY(std::abs(child.latency(0.0, 2) - 3.0) < 1e-9);
    // A failed retrieval runs until the threshold: e^0.8 s.
    QVERIFY(std::abs(child.failLatency(2) - 4.225541) < 1e-6);
}

void tst_LearnerModel::aFactNeverMetIsMissed()
{
    LearnerModel child(plain(), 7);
    const int fact = child.addFact(0.5);
    const LearnerModel::Answer first = child.answer(fact, 0.0, 2);
    QVERIFY(!first.right);
    QCOMPARE(first.seconds, child.failLatency(2));
    // The right answer shown after the miss is remembered: the next ask finds a trace.
    QVERIFY(!std::isinf(child.activation(fact, 5.0)));
}

QTEST_GUILESS_MAIN(tst_LearnerModel)
#include "tst_learnermodel.moc"
