#include "sound/WaveFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Which folder the sound effects come from: the program's own when it holds wave files, else
// the shared folder of an installation.
class tst_WaveFolder : public QObject
{
    Q_OBJECT
private slots:
    void choice_data();
    void choice();
};

void tst_WaveFolder::choice_data()
{
    // Files and folders to make, relative to an installation prefix with the program in bin/.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("expected");

    const QString shared = QStringLiteral("share/zizodaved/sounds");
    QTest::newRow("beside the program")
        << QStringList{"bin/laser.wav"} << QStringList{} << QStringLiteral("bin");
    QTest::newRow("beside the program and shared")
        << QStringList{"bin/clap.wav", shared + "/clap.wav"} << QStringList{}
        << QStringLiteral("bin");
    QTest::newRow("shared only") << QStringList{shared + "/laser.wav", shared + "/doh1.wav"}
                                 << QStringList{} << shared;
    QTest::newRow("other files beside the program")
        << QStringList{"bin/ZizodAved", "bin/zizodaved.log", shared + "/laser.wav"} << QStringList{}
        << shared;
    QTest::newRow("a folder named like a wave file")
        << QStringList{shared + "/laser.wav"} << QStringList{"bin/laser.wav"} << shared;
    QTest::newRow("empty shared folder")
        << QStringList{} << QStringList{shared} << QStringLiteral("bin");
    QTest::newRow("nowhere") << QStringList{} << QStringList{} << QStringLiteral("bin");
}

void tst_WaveFolder::choice()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QFETCH(QString, expected);

    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    const QDir root(prefix.path());
    QVERIFY(root.mkpath("bin"));
    for (const QString &folder : folders)
        QVERIFY(root.mkpath(folder));
    for (const QString &file : files) {
        QVERIFY(root.mkpath(QFileInfo(file).path()));
        QFile made(root.filePath(file));
        QVERIFY(made.open(QIODevice::WriteOnly));
    }

    // The result is a clean path, without the way up from bin/ in it.
    QCOMPARE(WaveFolder::choose(root.filePath("bin")), root.filePath(expected));
}

QTEST_GUILESS_MAIN(tst_WaveFolder)
#include "tst_wavefolder.moc"
