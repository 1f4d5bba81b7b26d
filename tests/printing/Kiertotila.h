#pragma once

#include "plandb/Kierrot.h"
#include "printing/Tulostustila.h"

namespace printing_tests {

// The small farm with a rotation history of 2009-2011 on two base parcels, added
// in another order than their ids run: "Rantapelto" (1002) first, then "Mäki"
// (1001). Both have planned ("S") and realised ("T") entries; of Rantapelto's one
// realised entry is stored as " T " and one planned as "s".
class Kiertotila : public Tulostustila {
protected:
    Kiertotila()
    {
        plandb::Kiertokirjoitin kirjoitin(db());
        ranta = kirjoitin.lisaaPeruslohko("1002", "Rantapelto");
        maki = kirjoitin.lisaaPeruslohko("1001", "Mäki");
        const Merkinta merkinnat[] = {
            {ranta, "S", "2009", "A", 3.0, "Rypsi", 0, 0, 0, "", "", "", ""},
            {ranta, "T", "2009", "A", 3.0, "Ohra", 12, -1, 4, "", "", "", "Ei tasausta"},
            {ranta, " T ", "2010", "A", 3.0, "Kaura", -4, 2, 0, "myöhäinen kylvö", "", "", "-"},
            {ranta, "s", "2011", "A", 3.0, "Nurmi", 0, 0, 0, "", "2011", "", ""},
            {ranta, "T", "2011", "A", 3.0, "Nurmi", 30, 5, -10, "", "2011", "Naudan lietelanta", "P-tasaus kesken"},
            {maki, "T", "2009", "B", 1.5, "Timotei", 0, 2, 0, "", "2008", "", "Kesken"},
            {maki, "T", "2009", "A", 2.5, "Kaura", 10, -3, 5, "kuiva kesä", "", "Naudan lietelanta", "Alkaa"},
            {maki, "S", "2010", "A", 4.0, "Ohra", 0, 0, 0, "", "", "", ""},
            {maki, "T", "2010", "A", 4.0, "Ohra", -5, 0, 1, "", "", "", "Loppuu"},
            {maki, "S", "2011", "A", 4.0, "Kevätvehnä", 0, 0, 0, "kalkitus syksyllä", "", "", ""},
            {maki, "T", "2011", "A", 4.0, "Kevätvehnä", 8, -2, 3, "", "", "", "-"},
        };
        for (const Merkinta& m : merkinnat)
            merkitse(m);
    }

    struct Merkinta {
        qint32 lohko;
        QString tyyppi, vuosi, kasvulohko;
        double ala;
        QString kasvi;
        double n, p, k;
        QString muistiinpano, nurmi, syyslanta, ptasaus;
    };

    // Stores the entry with its type and year as given, blanks and all, as a row
    // written elsewhere may hold them.
    qint32 merkitse(const Merkinta& m)
    {
        KiertoRivi r;
        r.lFKeyPeruslohko = m.lohko;
        r.sKasvulohkonTunnus = m.kasvulohko;
        r.dKasvulohkonAla = m.ala;
        r.sKasvi = m.kasvi;
        r.dNTase = m.n;
        r.dPTase = m.p;
        r.dKTase = m.k;
        r.sMuistiinpano = m.muistiinpano;
        r.sNurmenPerustVuosi = m.nurmi;
        r.sSyksynLantamerkinta = m.syyslanta;
        r.sPTasaus = m.ptasaus;
        const qint32 avain = plandb::Kiertokirjoitin(db()).tallenna(r);
        db().prepare("UPDATE KIERROT SET sAlkionTyyppi = ?1, sVuosi = ?2 WHERE lAvain = ?3")
            .bind(1, m.tyyppi)
            .bind(2, m.vuosi)
            .bind(3, avain)
            .execute();
        return avain;
    }

    qint32 ranta = 0;
    qint32 maki = 0;
};

} // namespace printing_tests
