#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>

class QLabel;
class QListWidget;
class QPrinter;
class QPushButton;

// The notice after a plan of the previous version was converted: the parcels
// whose fertiliser and manure entries moved to the ledger's second page without
// their nutrients, so that the user enters them again. The list can be printed.
class frmIlmoitaKirjanpitosiirto : public QDialog {
    Q_OBJECT
public:
    explicit frmIlmoitaKirjanpitosiirto(QWidget* parent = nullptr);

    // Adds the parcels to the list in their order and shows the window modally; false.
    static bool Nayta(const QStringList& lohkot, QWidget* parent = nullptr);

    // Prints the list on the printer; false after a failure was reported.
    bool Tulosta(QPrinter& tulostin);
    // Lets the user choose the printer for "Tulosta lista": the printer dialog
    // unless another chooser is set. False when the user cancelled.
    std::function<bool(QPrinter&)> valitseTulostin;

    static constexpr int Ohjeaihe = 4945;
    static constexpr int RivejaSivulla = 50;
    static const QString Otsikko;
    static const QString ListanOtsikko;
    static const QString Selite;
    static const QString Muistutus;

    QLabel* lblOtsikko;
    QLabel* lblListanOtsikko;
    QLabel* lblSelite;
    QListWidget* lstLohkot;
    QPushButton* cmdTulosta;
    QPushButton* cmdSulje;
    QPushButton* cmdOhje;

    // "Sulje", and the close box: the reminder first, and Cancel keeps the window.
    void reject() override;

private:
    void cmdTulosta_Click();
};
