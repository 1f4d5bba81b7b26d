#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QBoxLayout;
class QListWidget;
class QPrinter;
class QPushButton;

// A notice that lists parcels for the user to see to, with a button row of
// print, close and help under it. The list prints under its title, so many
// lines a page.
class Lohkolistailmoitus : public QDialog {
    Q_OBJECT
public:
    struct Asetukset {
        int ohjeaihe;
        QString tulostusteksti; // the print button's caption
        QString suljeteksti;    // the close button's caption
        QString tulosteenOtsikko;
        int rivejaSivulla;
    };

    // Prints the list on the printer; false after a failure was reported.
    bool Tulosta(QPrinter& tulostin);
    // Lets the user choose the printer for the print button: the printer dialog
    // unless another chooser is set. False when the user cancelled.
    std::function<bool(QPrinter&)> valitseTulostin;

    QListWidget* lstLohkot;
    QPushButton* cmdTulosta;
    QPushButton* cmdSulje;
    QPushButton* cmdOhje;

protected:
    Lohkolistailmoitus(const Asetukset& asetukset, QWidget* parent);
    // Puts the button row at the foot of the notice's layout.
    void lisaaPainikkeet(QBoxLayout& asettelu);

private:
    void cmdTulosta_Click();

    Asetukset asetukset_;
};
