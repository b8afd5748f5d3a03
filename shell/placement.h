#pragma once

#include <QSize>
#include <QWidget>

#include <memory>

namespace tetrasec::shell {

// Places a new hidden top-level window so that the centre of the whole window,
// frame and title bar included, is the centre of its screen's work area. Made
// before the window is built: the window manager is asked about the frame at
// once and answers while the window is being built.
class CentredPlacement {
public:
    explicit CentredPlacement(const QSize &clientSize);
    ~CentredPlacement();
    CentredPlacement(const CentredPlacement &) = delete;
    CentredPlacement &operator=(const CentredPlacement &) = delete;

    void place(QWidget *window);

private:
    struct Question;
    std::unique_ptr<Question> m_question;  // while the window manager's answer is awaited
};

}
