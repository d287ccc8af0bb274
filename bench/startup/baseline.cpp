// The smallest Qt Widgets program that looks like the game's main window: a
// 647 x 338 client area under a menu bar with three items, four picture
// boxes, an edit box and two buttons. The start-up benchmark measures the
// game against it. With --chinese its captions are the game's Chinese ones,
// so that both draw with the same CJK font.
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
    const bool chinese = argc > 1 && QByteArray(argv[1]) == "--chinese";
    const auto text = [chinese](const char* latin, const char* cjk) {
        return QString::fromUtf8(chinese ? cjk : latin);
    };
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Baseline"));
    auto* central = new QWidget;
    central->setFixedSize(647, 338);
    window.setCentralWidget(central);
    window.menuBar()->addAction(text("Rules (F1)", "游戏规则(F1)"));
    window.menuBar()->addAction(text("Deal (F2)", "开始游戏(F2)"));
    window.menuBar()->addAction(text("&About", "关于(&A)"));

    QImage card(71, 96, QImage::Format_RGB888);
    card.fill(Qt::white);
    for (int i = 0; i < 4; ++i) {
        auto* box = new QLabel(central);
        box->setGeometry(13 + 160 * i, 6, 140, 190);
        box->setScaledContents(true);
        box->setPixmap(QPixmap::fromImage(card));
    }
    (new QLineEdit(central))->setGeometry(165, 247, 308, 23);
    (new QPushButton(text("Calculate", "计算"), central))->setGeometry(286, 280, 99, 25);
    (new QPushButton(text("Start game", "开始游戏"), central))->setGeometry(540, 312, 106, 25);
    (new QLabel(text("Time used (s):", "使用时间(秒):"), central))->move(42, 312);
    (new QLabel(text("Expression:", "输入数学表达式:"), central))->move(166, 224);
    window.show();
    return app.exec();
}
