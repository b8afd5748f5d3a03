// The floor to compare the program with: a bare Qt Widgets window of the same
// client size that quits on Space.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Space)
            QApplication::quit();
        else
            QWidget::keyPressEvent(event);
    }
};

}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    BareWindow window;
    window.resize(626, 460);
    window.show();
    return QApplication::exec();
}
