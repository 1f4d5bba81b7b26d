#pragma once

#include <QObject>
#include <QPointer>

class Lohkolistaruutu;
class Osoituskarttaruutu;
class QAction;
class QScrollArea;
class QWidget;
class frmLannoitus;
namespace GLOBAL {
class Muutokset;
}

// The plan window's "Osoita": shows the map pane in the parcel list's stead, and
// the list again when the pane closes ("Sulje", "Kartta", closing the plan). The
// pane takes the list pane's place and width, and never gets narrower than the
// list pane's width at load (1.2 times its least width on screens wider than 800
// pixels). On screens at most 800 pixels high it scrolls with the right pane.
class Osoituspainike : public QObject {
    Q_OBJECT
public:
    Osoituspainike(frmLannoitus& lomake, Lohkolistaruutu& lista, QScrollArea& oikeaRuutu);
    ~Osoituspainike() override;

    // The pane's menu "Näyttökartta" for the plan window's menu bar.
    QAction* valikko() const;
    Osoituskarttaruutu& ruutu() const { return *ruutu_; }
    // While set, the plan window does not lay itself out: the panes are being switched.
    bool vaihdetaan() const { return vaihdetaan_; }
    // The pane is shown.
    bool ruudulla() const { return ruudulla_; }
    // The pane's least width.
    int pieninLeveys() const { return pieninLeveys_; }

    // After a commit the notifier tells the pane, never the plan window. Connected
    // after the list's own refresh: the planned view reads the crops off the list.
    void kuunteleMuutoksia(GLOBAL::Muutokset& muutokset);

    void cmdOsoita_Click();
    // "Sulje" (and "Kartta"): the list comes back.
    void cmdPiilotaKartta_Click();
    // The plan closes: the pane is closed and its canvas stopped.
    void Pura();
    // The row calculator gets the area with its text, and shows itself over the
    // middle of the ledger pages, at the top of their frame, when it was hidden.
    void lisaaLaskimeen(const QString& ala, const QString& teksti);

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

private:
    // Shows the pane (true) or the list (false), the window laid out once after.
    void vaihdaRuutu(bool kartta);
    // Places the pane in its frame, scrolled with the right pane on a low screen.
    void asetaRuutu();

    frmLannoitus& lomake_;
    Lohkolistaruutu& lista_;
    QScrollArea& oikeaRuutu_;
    QWidget* kehys_;
    Osoituskarttaruutu* ruutu_;
    int pieninLeveys_ = 0;
    bool matalaNaytto_ = false;
    bool vaihdetaan_ = false;
    bool ruudulla_ = false;
};
