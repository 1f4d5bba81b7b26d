#pragma once

#include <QDialog>

class QPushButton;

// "Tarkista": the fixed reminder to check the contents of manure types carried
// over from an earlier plan.
class frmLantaVaroitus : public QDialog {
    Q_OBJECT
public:
    explicit frmLantaVaroitus(QWidget* parent = nullptr);

    // Shows the reminder modally until "Sulje".
    static void NaytaVaroitus(QWidget* parent = nullptr);

    QPushButton* cmdSulje;
};
