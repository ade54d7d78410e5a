#pragma once

#include <QString>

#include <functional>

class QWidget;

// Message boxes. Each shuts input out of its owner's window and returns at once; what is to follow the answer is
// handed over, and is dropped if the owner goes first.

void confirmBox(QWidget& owner, const QString& title, const QString& question, std::function<void()> onYes);
void errorBox(QWidget& owner, const QString& text, std::function<void()> afterwards);
void informationBox(QWidget& owner, const QString& title, const QString& text);
