/*
 * Lets the user pick a date in a modal month calendar. The constructor builds the form with today
 * selected, and NaytaKalenteri runs it and copies the selection out on acceptance.
 */
#include "common/ui/frmKalenteri.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/Ohje.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

frmKalenteri::frmKalenteri(QWidget* parent)
    : QDialog(parent), MonthView(new QCalendarWidget),
      cmdValmis(new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy")),
      cmdHylkaa(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Hylkää"))
{
    PERUS::OhjeIkkunanAlta(*this);
    setWindowTitle("Kalenteri");
    setWindowIcon(common::ui::kuvake("ico16Kalenteri"));
    // Finnish month and day names, weeks from Monday, whatever the desktop's language.
    MonthView->setLocale(QLocale(QLocale::Finnish, QLocale::Finland));
    MonthView->setFirstDayOfWeek(Qt::Monday);
    MonthView->setGridVisible(true);
    // Accepting without picking anything therefore gives today's date; the date the caller passes
    // in is not used as the starting point.
    MonthView->setSelectedDate(QDate::currentDate());
    // A single click only selects the day and moves the focus to the accept button, so the
    // keyboard can confirm it. A double click or Enter on a day activates it and accepts at once.
    connect(MonthView, &QCalendarWidget::clicked, this, [this] { cmdValmis->setFocus(); });
    connect(MonthView, &QCalendarWidget::activated, this, &QDialog::accept);
    connect(cmdValmis, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdHylkaa, &QPushButton::clicked, this, &QDialog::reject);
    auto* painikkeet = new QHBoxLayout;
    painikkeet->addStretch();
    painikkeet->addWidget(cmdValmis);
    painikkeet->addWidget(cmdHylkaa);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addWidget(MonthView);
    asettelu->addLayout(painikkeet);
}

bool frmKalenteri::NaytaKalenteri(QDate& paivamaara, QWidget* parent)
{
    frmKalenteri lomake(parent);
    common::ui::sovitaTarpeeseen(lomake);
    common::ui::KeskitaLomake(lomake);
    // On rejection the caller's date stays untouched.
    if (lomake.exec() != QDialog::Accepted)
        return false;
    paivamaara = lomake.MonthView->selectedDate();
    return true;
}
