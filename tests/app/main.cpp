/*
 * Builds a test program that runs every AppTest case inside a QApplication.
 */
#include <QApplication>
#include <QTest>

#include "tests/app/app_test.h"

QTEST_MAIN(velmora::test::AppTest)
