#include "Unit1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    application.setWindowIcon(QIcon(QStringLiteral(":/resources/quorvale.png")));

    TForm1 Form1;
    Form1.show();
    return application.exec();
}
