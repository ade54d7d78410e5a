#include "ui/style.h"

#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

void failOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // The offscreen platform remarks on what it lacks, and Qt on a machine without a desktop session.
    const bool aboutTheMachine = message.startsWith("This plugin does not") || message.contains("XDG_RUNTIME_DIR");
    if (type != QtDebugMsg && type != QtInfoMsg && !aboutTheMachine)
        ADD_FAILURE() << "Qt warns: " << message.toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    applyLook(application);
    qInstallMessageHandler(failOnWarning);
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    return RUN_ALL_TESTS();
}
