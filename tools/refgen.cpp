// Builds the reference databases of the program folder from the table
// descriptors and the rows in data/: aravo_refgen <data folder> <program folder>
#include "plandb/ReferenceDatabases.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <exception>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "käyttö: aravo_refgen <datakansio> <ohjelmakansio>\n");
        return 2;
    }
    const QDir output(arguments[2]);
    if (!QDir().mkpath(output.path())) {
        std::fprintf(stderr, "kansiota ei voi luoda: %s\n", qPrintable(output.path()));
        return 1;
    }
    try {
        for (const plandb::ReferenceDatabase& database : plandb::referenceDatabases())
            plandb::buildReferenceDatabase(database, arguments[1], output.filePath(database.fileName));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "aravo_refgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
