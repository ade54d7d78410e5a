/*
 * Shows a splash and then turns it into a choice of game. Both sets of controls are built at once
 * in the same small dialog, and a timer swaps them. The row picked in the list goes out through
 * chosen before the dialog accepts itself.
 */
#include "shell/chooser.h"

#include "base/version.h"
#include "ui/lists.h"

using namespace std::chrono_literals;

Välj::Välj(const QStringList& games)
    : Dialog(nullptr, "Välj", programName, 1680, 1440)
{
    const QList<QWidget*> splash = {
        &body().label({.text = programName,
                       .name = "Quor",
                       .top = 480,
                       .width = 1455,
                       .height = 375,
                       .font = sansFont(13.5, QFont::Bold)}),
        &body().label({.text = programVersion,
                       .name = "ettfem",
                       .left = 1200,
                       .top = 840,
                       .width = 375,
                       .align = Right,
                       .font = sansFont(usualPoints, QFont::Bold)}),
        &body().label(
            {.text = QString("© ") + programMaker, .name = "Moi", .top = 1140, .width = 1455, .align = Centred}),
    };

    Label& prompt = body().label({.text = "Välj spel", .name = "Valj", .width = 1095});
    auto& list = body().add<ListBox>("SpelList", "Välj spel", {120, 480, 1455, 450});
    Button& ok = body().button("OK", "OK", {120, 960, 735, 375});
    addCancelButton("Avbryt", "Avbryt", {840, 960, 735, 375});
    const QList<QWidget*> choice = {&prompt, &list, &ok, &body().control<Button>("Avbryt")};

    list.addItems(games);
    list.chooseWith(ok);
    connect(&ok, &Button::clicked, this, [this, &list] {
        // The row number stands for a game's place in the list given to the constructor, so the
        // entries must keep that order.
        emit chosen(list.currentRow());
        accept();
    });

    // The two sets overlap, so the choice stays hidden until the timer fires.
    for (QWidget* control : choice)
        control->hide();
    QTimer& timer = addTimer("Timer1", 1000ms);
    connect(&timer, &QTimer::timeout, this, [splash, choice, &list] {
        for (QWidget* control : splash)
            control->hide();
        for (QWidget* control : choice)
            control->show();
        list.setFocus();
    });
    timer.start();
}
