#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>

#include <optional>

/// A drop-down list that can also be typed in. It shows its title until something else is put there.
class PickList : public QComboBox
{
    Q_OBJECT

public:
    explicit PickList(QWidget* parent = nullptr);

    void fill(const QString& title, const QStringList& entries);

    /// What is picked or typed; nothing while the title shows.
    std::optional<QString> choice() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QString m_title;
};

/// A list with nothing selected at first, in which the keyboard selects as the mouse does.
class ListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit ListBox(QWidget* parent = nullptr);

    /// Keeps the button disabled until an entry has been selected. A double-click on an entry presses it.
    void chooseWith(QAbstractButton& button);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
