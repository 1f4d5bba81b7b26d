#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>

class QLabel;
class QListWidget;
class QPrinter;
class QPushButton;

// The list of parcels whose ledger in the earlier plan lacks its P-levelling
// mark or P-balance kilos, shown when a new plan would take them over; the
// user corrects the earlier plan first. The list can be printed.
class frmPTaseenVirhemerkinnat : public QDialog {
    Q_OBJECT
public:
    explicit frmPTaseenVirhemerkinnat(QWidget* parent = nullptr);

    // Adds the lines to the list in their order and shows the window modally.
    static void NaytaVirhelista(const QStringList& rcolRivit, QWidget* parent = nullptr);

    // Checks the ledger of the earlier plan at `vanhaPolku` and lists the faulty
    // parcels in this window. True only when every row has its mark and kilos;
    // false after the list was shown or a failure was told.
    static bool TarkistaFosforinTasausruudut(const QString& vanhaPolku, QWidget* parent = nullptr);

    // Prints the list on the printer; false after a failure was reported.
    bool Tulosta(QPrinter& tulostin);
    // Lets the user choose the printer for "Tulosta": the printer dialog unless
    // another chooser is set. False when the user cancelled.
    std::function<bool(QPrinter&)> valitseTulostin;

    static constexpr int Ohjeaihe = 4400;
    static const QStringList Selitteet;

    QLabel* lblSelite[3];
    QListWidget* lstLohkot;
    QPushButton* cmdTulosta;
    QPushButton* cmdSulje;
    QPushButton* cmdOhje;

private:
    void cmdTulosta_Click();
};
