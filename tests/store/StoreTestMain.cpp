// The store's tests run in a Qt application named as the game is, with the
// data and configuration folders moved into a folder of their own, so that
// nothing touches the user's files.
#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    std::string home = testing::TempDir() + "quorvel-store-home-XXXXXX";
    if (mkdtemp(home.data()) == nullptr) {
        return 1;
    }
    setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvel"));
    const int status = RUN_ALL_TESTS();
    QDir(QString::fromStdString(home)).removeRecursively();
    return status;
}
