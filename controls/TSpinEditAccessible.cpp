// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TSpinEditAccessible.h"

#include "TSpinEdit.h"

#include "AccessibleFactory.h"
#include "FieldHelp.h"

#include <QAccessibleWidget>

namespace {

// A spin button, as a stock spin box is exposed: screen readers speak a spin
// button by its value, where a plain text field is spoken from its text runs.
class SpinEditAccessible : public QAccessibleWidget,
                           public QAccessibleValueInterface,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface
{
public:
    explicit SpinEditAccessible(TSpinEdit *field)
        : QAccessibleWidget(field, QAccessible::SpinBox)
    { }

    TSpinEdit *field() const { return static_cast<TSpinEdit *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        switch (type) {
        case QAccessible::ValueInterface:
            return static_cast<QAccessibleValueInterface *>(this);
        case QAccessible::TextInterface:
            return static_cast<QAccessibleTextInterface *>(this);
        case QAccessible::EditableTextInterface:
            return static_cast<QAccessibleEditableTextInterface *>(this);
        default:
            return QAccessibleWidget::interface_cast(type);
        }
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return field()->text();
        if (type == QAccessible::Help)
            return FieldHelpText(QAccessibleWidget::text(QAccessible::Description));
        return QAccessibleWidget::text(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.selectableText = true;
        return state;
    }

    // The step buttons are the field's own ends, not items of their own: the
    // Up and Down keys and the value interface do what they do.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    // Value
    QVariant currentValue() const override { return field()->value(); }
    void setCurrentValue(const QVariant &value) override { field()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return field()->maxValue(); }
    QVariant minimumValue() const override { return field()->minValue(); }
    QVariant minimumStepSize() const override { return 1; }

    // Text. The whole text selected on entering, for typing to replace, is
    // no news: told of it, a screen reader says "selected" on every entry and
    // "unselected" on every exit. A part selected with the keys is told.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && selectionCount() == 1) {
            *startOffset = field()->selectionStart();
            *endOffset = field()->selectionEnd();
        }
    }
    int selectionCount() const override
    {
        return field()->hasSelectedText() && field()->selectedText().size() < field()->text().size() ? 1 : 0;
    }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            field()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            field()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        return startOffset > endOffset ? QString() : field()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(field()->text().size()); }
    QRect characterRect(int offset) const override
    {
        const QString character = text(offset, offset + 1);
        if (character.isEmpty())
            return {};
        const QFontMetrics metrics = field()->fontMetrics();
        const int left = metrics.horizontalAdvance(field()->text().left(offset));
        const QRect box(field()->textMargins().left() + left, field()->textMargins().top(),
            metrics.horizontalAdvance(character), metrics.height());
        return box.translated(field()->mapToGlobal(QPoint()));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        field()->setCursorPosition(endIndex);
        field()->setCursorPosition(startIndex);
    }
    // One plain run over the whole text: a run per character, each empty, lost
    // the last character of what a screen reader spoke.
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // Editable text: as typed over the part, so the field takes only what
    // typing would, and its handlers run as for typing.
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, {}); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        field()->typeOver(startOffset, endOffset, text);
    }
};

} // namespace

void InstallSpinEditAccessible()
{
    InstallAccessibleFactory<TSpinEdit, SpinEditAccessible>();
}
