#pragma once

#include "shell/screendef.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace tetrasec::shell {

// One screen's top-level window, built from its definition.
class Screen : public QWidget {
    Q_OBJECT
public:
    explicit Screen(const ScreenDef &def);

    const ScreenDef &definition() const { return m_def; }
    QString name() const { return objectName(); }

    QWidget *control(const QString &name) const { return m_controls.value(name); }

    // The control that gets the focus when the screen is shown next.
    QWidget *focusOnShow() const;

    // Builder use only.
    void addControl(const ControlDef &def, QWidget *widget);
    void setFirstFocus(QWidget *widget) { m_firstFocus = widget; }

signals:
    void controlClicked(tetrasec::shell::Screen *screen, const tetrasec::shell::ControlDef *control);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const ScreenDef &m_def;
    QHash<QString, QWidget *> m_controls;
    QPointer<QWidget> m_firstFocus;
    QPointer<QWidget> m_lastFocus;
    bool m_watchingInput = false;
};

}
