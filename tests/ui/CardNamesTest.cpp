// What a screen reader says for each card picture, and for numbers that are
// no picture.
#include "CardNames.h"

#include "CardWords.h"
#include "Cards.h"
#include "TestMain.h"

#include <QtTest>

using namespace quorvel;

class CardNamesTest : public QObject {
    Q_OBJECT

  private slots:
    void everyPictureHasItsName_data();
    void everyPictureHasItsName();
    void noPictureHasNoName();
    void ranksAreTheCardWords();
};

void CardNamesTest::everyPictureHasItsName_data() {
    QTest::addColumn<int>("pictureNumber");
    QTest::addColumn<QString>("name");
    const char* const names[] = {"牌背",  "红桃A", "黑桃2", "黑桃3",  "方块4", "红桃5", "梅花6",
                                 "红桃7", "梅花8", "方块9", "梅花10", "梅花J", "方块Q", "方块K"};
    int number = 100;
    for (const char* name : names) {
        QTest::addRow("%d", number) << number << QString::fromUtf8(name);
        ++number;
    }
}

void CardNamesTest::everyPictureHasItsName() {
    QFETCH(int, pictureNumber);
    QFETCH(QString, name);
    QCOMPARE(CardName(pictureNumber), name);
}

void CardNamesTest::noPictureHasNoName() {
    for (const int number : {-1, 0, 1, 13, 99, 114, 200}) {
        QVERIFY2(CardName(number).isEmpty(), qPrintable(QString::number(number)));
    }
}

// The translation table of the ranks repeats the card words for lupdate;
// it must say the same as their one home.
void CardNamesTest::ranksAreTheCardWords() {
    for (int card = LowestCard; card <= HighestCard; ++card) {
        QCOMPARE(QByteArray(RankWord(card)), QByteArray::fromStdString(CardWord(card)));
    }
}

QUORVEL_TEST_MAIN(CardNamesTest)
#include "CardNamesTest.moc"
