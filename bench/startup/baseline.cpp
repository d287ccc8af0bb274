// The smallest Qt Widgets program that looks like the game's main window: a
// 647 x 338 client area under a menu bar with three items, four picture
// boxes, an edit box and two buttons. The start-up benchmark measures the
// game against it.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Baseline"));
    auto* central = new QWidget;
    central->setFixedSize(647, 338);
    window.setCentralWidget(central);
    for (const char* item : {"Rules", "Deal", "About"})
        window.menuBar()->addAction(QString::fromLatin1(item));

    QImage card(71, 96, QImage::Format_RGB888);
    card.fill(Qt::white);
    for (int i = 0; i < 4; ++i) {
        auto* box = new QLabel(central);
        box->setGeometry(13 + 160 * i, 6, 140, 190);
        box->setScaledContents(true);
        box->setPixmap(QPixmap::fromImage(card));
    }
    (new QLineEdit(central))->setGeometry(165, 247, 308, 23);
    (new QPushButton(QStringLiteral("Calculate"), central))->setGeometry(286, 280, 99, 25);
    (new QPushButton(QStringLiteral("Start"), central))->setGeometry(540, 312, 106, 25);
    window.show();
    return app.exec();
}
