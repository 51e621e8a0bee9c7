/*
 * Table-driven test of BackendErrorText::of. Each row builds a BackendError from a kind, status,
 * code, server message and subject, then compares the English and Portuguese texts it yields. The
 * kind is kept as an int in the data table and cast back to BackendError::Kind when the error is
 * built. Every row also checks that the error carries a non-empty developer message and that
 * what() gives the same text as UTF-8.
 */
#include "BackendErrorText.h"

#include <QTest>

// The words shown for a failed backend call, in both languages.
class TestBackendErrorText : public QObject {
    Q_OBJECT

private slots:
    void texts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("serverMessage");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("pt");
        // Both network rows have status 0, so only the code tells a timeout from an unreachable
        // server.
        QTest::newRow("timeout") << int(BackendError::network) << 0 << "timeout"
                                 << ""
                                 << ""
                                 << "The server took too long to answer."
                                 << "O servidor demorou demasiado a responder.";
        QTest::newRow("unreachable") << int(BackendError::network) << 0 << "network"
                                     << ""
                                     << ""
                                     << "Could not reach the server."
                                     << "Não foi possível contactar o servidor.";
        // When the server sends its own message, that text is shown unchanged in both languages,
        // whatever the code and status.
        QTest::newRow("server's own words") << int(BackendError::server) << 404 << "not_found"
                                            << "Object not found"
                                            << ""
                                            << "Object not found"
                                            << "Object not found";
        // Without a server message, the status number goes into the fallback sentence, here 503.
        QTest::newRow("server without words") << int(BackendError::server) << 503 << ""
                                              << ""
                                              << ""
                                              << "The server refused the request (status 503)."
                                              << "O servidor recusou o pedido (estado 503).";
        // Even with status 200, an unreadable answer gets its own sentence.
        QTest::newRow("unreadable") << int(BackendError::badResponse) << 200 << ""
                                    << ""
                                    << ""
                                    << "The server sent an answer Lomvu could not read."
                                    << "O servidor enviou uma resposta que o Lomvu não conseguiu ler.";
        QTest::newRow("signed out") << int(BackendError::notSignedIn) << 0 << ""
                                    << ""
                                    << ""
                                    << "You are not signed in."
                                    << "Não tens sessão iniciada.";
        // The subject is appended after a fixed prefix; the literal %1 in it must come through
        // untouched, so the subject must not pass through a second placeholder fill.
        QTest::newRow("storage path") << int(BackendError::invalidRequest) << 0 << "storagePath"
                                      << ""
                                      << "a/../b %1"
                                      << "Refused a storage path: a/../b %1"
                                      << "Caminho de armazenamento recusado: a/../b %1";
        // Within invalidRequest the code picks the text; this one takes no subject.
        QTest::newRow("browser") << int(BackendError::invalidRequest) << 0 << "browser"
                                 << ""
                                 << ""
                                 << "Could not open the web browser."
                                 << "Não foi possível abrir o navegador.";
    }
    void texts()
    {
        QFETCH(int, kind);
        QFETCH(int, status);
        QFETCH(QString, code);
        QFETCH(QString, serverMessage);
        QFETCH(QString, subject);
        QFETCH(QString, en);
        QFETCH(QString, pt);
        // The int column is cast back to the enum here.
        const BackendError error(BackendError::Kind(kind), status, code, serverMessage, subject);
        const L text = BackendErrorText::of(error);
        QCOMPARE(text.en, en);
        QCOMPARE(text.pt, pt);
        // Developers get a line of their own in any case.
        QVERIFY(!error.message().isEmpty());
        QCOMPARE(QString::fromUtf8(error.what()), error.message());
    }
};

QTEST_GUILESS_MAIN(TestBackendErrorText)
#include "tst_backenderrortext.moc"
