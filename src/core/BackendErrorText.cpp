/*
 * Turns a failed backend call into text a person can read, in English and Portuguese. A server
 * message comes first. Otherwise the wording is chosen by the error's kind. The code string then
 * picks a variant within network, badResponse and invalidRequest errors.
 */
#include "BackendErrorText.h"

L BackendErrorText::of(const BackendError &e)
{
    // A non-empty server message takes priority over every kind and code below, so it is shown as
    // the backend sent it.
    if (!e.serverMessage().isEmpty())
        return L::both(e.serverMessage());
    const QString code = e.code();
    switch (e.kind()) {
    case BackendError::network:
        if (code == QLatin1String("timeout"))
            return L("The server took too long to answer.", "O servidor demorou demasiado a responder.");
        return L("Could not reach the server.", "Não foi possível contactar o servidor.");
    case BackendError::server:
        // %1 gets the numeric status, so a status of 503 reads "(status 503)".
        return L("The server refused the request (status %1).", "O servidor recusou o pedido (estado %1).")
            .arg(QString::number(e.status()));
    case BackendError::badResponse:
        if (code == QLatin1String("tooLarge"))
            return L("The server's answer is larger than any real account's data, so it was not read. Nothing on "
                     "this device was changed.",
                     "A resposta do servidor é maior do que os dados de qualquer conta real, por isso não foi lida. "
                     "Nada foi alterado neste dispositivo.");
        return L("The server sent an answer Lomvu could not read.",
                 "O servidor enviou uma resposta que o Lomvu não conseguiu ler.");
    case BackendError::notSignedIn:
        return L("You are not signed in.", "Não tens sessão iniciada.");
    case BackendError::invalidRequest:
        if (code == QLatin1String("browser"))
            return L("Could not open the web browser.", "Não foi possível abrir o navegador.");
        // Any invalidRequest code other than "browser" is worded as a refused storage path, with
        // the error's subject filled into %1.
        return L("Refused a storage path: %1", "Caminho de armazenamento recusado: %1").arg(e.subject());
    }
    // Reached only for a kind value outside the cases above; the error's own message is shown as
    // is.
    return L::both(e.message());
}
