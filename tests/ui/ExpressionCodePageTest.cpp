// The expression's code page: what the evaluator reads and the character
// filter tests of each text.
#include "ExpressionCodePage.h"

#include <QtTest>

#include <string>

class ExpressionCodePageTest : public QObject {
    Q_OBJECT

  private slots:
    void availableHere();
    void bytes_data();
    void bytes();
    void nothingCarriesOver();
};

// The entry refuses to start without it (ui.StartWithoutCodePage); this
// build must have it.
void ExpressionCodePageTest::availableHere() {
    QVERIFY(quorvel::ExpressionCodePageAvailable());
}

void ExpressionCodePageTest::bytes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("ascii") << QStringLiteral("(1+2)*3-4/5") << QByteArray("(1+2)*3-4/5");
    QTest::newRow("hanzi") << QStringLiteral("二") << QByteArray("\xB6\xFE");
    QTest::newRow("full-width") << QStringLiteral("（１") << QByteArray("\xA3\xA8\xA3\xB1");
    // Pasted into the box: where GBK parts from GB18030, which writes A2 E3
    // for the euro sign and four bytes for a character that GBK lacks.
    QTest::newRow("euro") << QStringLiteral("1€") << QByteArray("1\x80");
    QTest::newRow("not in GBK") << QString::fromUtf8("\xF0\x9F\x98\x80") << QByteArray("?");
}

void ExpressionCodePageTest::bytes() {
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    QCOMPARE(QByteArray::fromStdString(quorvel::ExpressionBytes(text)), expected);
}

// One encoder serves every key: half a character at the end of one text must
// not join the next.
void ExpressionCodePageTest::nothingCarriesOver() {
    quorvel::ExpressionBytes(QString(QChar(0xD83D))); // a high surrogate alone
    QCOMPARE(quorvel::ExpressionBytes(QStringLiteral("1")), std::string("1"));
}

QTEST_MAIN(ExpressionCodePageTest)
#include "ExpressionCodePageTest.moc"
