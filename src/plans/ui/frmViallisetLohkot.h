#pragma once

#include "platform/report/Report.h"

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

// The notice that lists the plans and ledgers still using the faulty fertiliser
// entry, with a printout of the list. Every close reminds the user that the
// notice comes back while such entries remain.
class frmViallisetLohkot : public QDialog {
    Q_OBJECT
public:
    // `dbPolku` is the open plan, which the printout is written into and read from.
    explicit frmViallisetLohkot(const QString& dbPolku, QWidget* parent = nullptr);

    // Shows the lines, in order, in a modal notice and returns when it is closed.
    static void NaytaKorjattavatLohkot(const QStringList& rcolLohkot, const QString& dbPolku,
                                       QWidget* parent = nullptr);

    // Puts the lines into the list, replacing what it held.
    void TaytaLista(const QStringList& rcolLohkot);

    QListWidget* lstLohkot;
    QPushButton* cmdTulosta;
    QPushButton* cmdSulje;
    platform::report::Report report1;

    static const QString Muistutus;

public slots:
    void done(int tulos) override;

private:
    void cmdTulosta_Click();

    QString dbPolku_;
};
