// Test entry point: one QApplication for every test program, so window tests
// and drawing tests can run in any program. No test sees the machine's
// printers: a test that prints starts a print server of its own
// (support/private_cups.h).
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/fonts.h"
#include "support/private_cups.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qunsetenv("PRINTER");
  qunsetenv("LPDEST");
  const kelmo::NoPrintServer noPrinters;
  QApplication app(argc, argv);
  kelmo::InstallFontSubstitutions();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
