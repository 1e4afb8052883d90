#include <QApplication>

#include <gtest/gtest.h>

// The window tests need one application object for the whole run. CTest lists the cases
// before it runs them, without the tests' environment and so perhaps without a display: the
// list needs no application object.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
