#pragma once

#include <QDate>
#include <QDialog>

class QCalendarWidget;
class QPushButton;

// Asks for a date from a month calendar.
class frmKalenteri : public QDialog {
    Q_OBJECT
public:
    explicit frmKalenteri(QWidget* parent = nullptr);

    // True when a date was accepted; it then goes to `paivamaara`.
    static bool NaytaKalenteri(QDate& paivamaara, QWidget* parent = nullptr);

    QCalendarWidget* MonthView;
    QPushButton* cmdValmis;
    QPushButton* cmdHylkaa;
};
