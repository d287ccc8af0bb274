// GoogleTest entry for tests that need QPixmap and QIcon, which need a
// QGuiApplication (the offscreen platform in CTest).
#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS(); // test discovery at build time, without a platform
    }
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
