#pragma once

#include <QAccessibleInterface>

class QWidget;

// An object that assistive technology sees as a child of a window but that is no
// widget on screen. By itself it has no children, no focus and no text; the
// window's own interface registers it and deletes it with the window.
class WidgetlessAccessible : public QAccessibleInterface
{
public:
    explicit WidgetlessAccessible(QWidget *window);

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    void setText(QAccessible::Text kind, const QString &text) override;

protected:
    QWidget *ownerWindow() const { return m_window; }

private:
    QWidget *m_window;
};
