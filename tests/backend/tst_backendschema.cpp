// The backend's SQL migrations on a real PostgreSQL: a private cluster in a
// temporary folder, reached over its Unix socket only, with stand-ins of the
// vendor's auth and storage schemas. Two users, A and B, act through the API
// role "authenticated" with their JWT claims, as the vendor's REST and storage
// services do.

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <pwd.h>
#include <unistd.h>

namespace {

// Runs the backend's SQL migrations on a throwaway PostgreSQL server and checks, through two users
// A and B, which rows and stored files each signed-in or signed-out caller can read or write. The
// Cluster class finds the server tools, creates and starts a server that listens only on a socket
// in a temporary folder, and feeds each script to psql on its standard input. The as and asAnon
// helpers wrap a script in one transaction that switches role and sets the JWT claims, and upsert
// builds the REST service's insert. initTestCase must run first: it starts the server, loads the
// vendor stub, then the migrations, then the two users. All test slots share one cluster, so later
// slots see earlier rows; for example, B owns two user_data rows by the last slot.
QString postgresBin()
{
    // Version 15 is tried first, then the last version folder in listing order; a folder counts
    // only if its bin holds initdb.
    const QStringList found = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &version : {QStringLiteral("15"), found.isEmpty() ? QString() : found.last()})
        if (!version.isEmpty() && QFile::exists(QStringLiteral("/usr/lib/postgresql/%1/bin/initdb").arg(version)))
            return QStringLiteral("/usr/lib/postgresql/%1/bin").arg(version);
    // Empty when neither candidate has initdb, which start reports as missing binaries.
    return {};
}

// ok is true only when psql exited normally with code 0; out is psql's -At output, one row per
// line with fields joined by '|'.
struct Result {
    bool ok = false;
    QString out;
    QString err;
    // Empty lines are dropped, so a statement that returns no rows gives an empty list, and
    // "gear|[2]\n" gives {"gear|[2]"}.
    QStringList lines() const { return out.split(u'\n', Qt::SkipEmptyParts); }
};

// A throwaway cluster. PostgreSQL refuses to run as root, so under root (as in
// CI) the server runs as the unprivileged user "nobody" and owns the folder.
class Cluster {
public:
    // Each failing step fills *error and returns false before m_running is set, so stop then does
    // nothing; error must not be null.
    bool start(QString *error)
    {
        m_bin = postgresBin();
        if (m_bin.isEmpty()) {
            *error = QStringLiteral("PostgreSQL server binaries not found (scripts/setup.sh installs them)");
            return false;
        }
        if (!m_dir.isValid()) {
            *error = QStringLiteral("no temporary folder");
            return false;
        }
        // The server may not run as root, so the folder goes to nobody, and m_asNobody makes every
        // server tool run through runuser as that user.
        if (::geteuid() == 0) {
            const passwd *nobody = ::getpwnam("nobody");
            if (!nobody || ::chown(QFile::encodeName(m_dir.path()).constData(), nobody->pw_uid, nobody->pw_gid) != 0) {
                *error = QStringLiteral("cannot hand the cluster folder to user nobody");
                return false;
            }
            m_asNobody = true;
        }
        const QString data = m_dir.filePath(QStringLiteral("data"));
        // Trust authentication lets psql connect as postgres without a password; skipping sync and
        // using the C locale keep the run quick and independent of host locales.
        if (!runServerTool(QStringLiteral("initdb"),
                           {QStringLiteral("-D"), data, QStringLiteral("-U"), QStringLiteral("postgres"),
                            QStringLiteral("--auth=trust"), QStringLiteral("--no-sync"), QStringLiteral("-E"),
                            QStringLiteral("UTF8"), QStringLiteral("--locale=C")},
                           error))
            return false;
        // -k puts the socket in the temporary folder and an empty listen_addresses turns TCP off,
        // so port 5432 only names the socket file there and cannot meet another server.
        const QString options = QStringLiteral("-k %1 -c listen_addresses= -p 5432 -c fsync=off").arg(m_dir.path());
        // -w waits until the server accepts connections, so the first sql call does not race the
        // start; -l writes the log that log() reads.
        if (!runServerTool(QStringLiteral("pg_ctl"),
                           {QStringLiteral("-D"), data, QStringLiteral("-o"), options, QStringLiteral("-l"),
                            m_dir.filePath(QStringLiteral("server.log")), QStringLiteral("-w"),
                            QStringLiteral("start")},
                           error))
            return false;
        m_running = true;
        return true;
    }

    // Immediate mode stops without a checkpoint and failures are ignored; the m_running guard
    // makes the second call (cleanupTestCase, then the destructor) do nothing.
    void stop()
    {
        if (!m_running)
            return;
        QString ignored;
        runServerTool(QStringLiteral("pg_ctl"),
                      {QStringLiteral("-D"), m_dir.filePath(QStringLiteral("data")), QStringLiteral("-m"),
                       QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop")},
                      &ignored);
        m_running = false;
    }

    // The body runs before m_dir is destroyed, so the server is stopped before its folder is
    // removed.
    ~Cluster() { stop(); }

    // Runs a script as the superuser; stops at the first error.
    Result sql(const QString &script) const
    {
        QProcess psql;
        // Prefers the psql beside the server tools and otherwise relies on PATH.
        const QString client =
            QFile::exists(m_bin + QStringLiteral("/psql")) ? m_bin + QStringLiteral("/psql") : QStringLiteral("psql");
        // The folder path as host means the Unix socket; -X skips psqlrc, ON_ERROR_STOP makes psql
        // exit non-zero at the first failing statement, and "-f -" reads the script from standard
        // input.
        psql.start(client,
                   {QStringLiteral("-h"), m_dir.path(), QStringLiteral("-p"), QStringLiteral("5432"),
                    QStringLiteral("-U"), QStringLiteral("postgres"), QStringLiteral("-d"), QStringLiteral("postgres"),
                    QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-At"), QStringLiteral("-v"),
                    QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-f"), QStringLiteral("-")});
        psql.write(script.toUtf8());
        // Closing the channel sends end of input; without it psql keeps waiting and the wait below
        // times out.
        psql.closeWriteChannel();
        Result r;
        // After 60 seconds psql is killed and the result stays not ok with no output.
        if (!psql.waitForFinished(60000)) {
            psql.kill();
            r.err = QStringLiteral("psql did not finish");
            return r;
        }
        r.ok = psql.exitStatus() == QProcess::NormalExit && psql.exitCode() == 0;
        r.out = QString::fromUtf8(psql.readAllStandardOutput());
        r.err = QString::fromUtf8(psql.readAllStandardError());
        return r;
    }

    QString log() const
    {
        QFile f(m_dir.filePath(QStringLiteral("server.log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private:
    // args is taken by value so it can be rewritten: as nobody, "initdb -D …" becomes "runuser -u
    // nobody -- <bin>/initdb -D …".
    bool runServerTool(const QString &tool, QStringList args, QString *error) const
    {
        QProcess p;
        p.setWorkingDirectory(m_dir.path());
        QString program = m_bin + u'/' + tool;
        if (m_asNobody) {
            args.prepend(program);
            args = QStringList{QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--")} + args;
            program = QStringLiteral("runuser");
        }
        p.start(program, args);
        // A tool counts as failed on a timeout after 120 seconds, a crash or a non-zero exit; the
        // message joins its stderr, its stdout and the server log.
        if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            *error = tool + QStringLiteral(" failed: ") + QString::fromUtf8(p.readAllStandardError()) +
                     QString::fromUtf8(p.readAllStandardOutput()) + log();
            return false;
        }
        return true;
    }

    QTemporaryDir m_dir;
    QString m_bin;
    bool m_asNobody = false;
    bool m_running = false;
};

// A script run by a signed-in user through the API role, inside one transaction.
QString as(const QString &uid, const QString &body)
{
    // set local confines the role and the claims to this transaction, so after commit the next
    // script again runs as postgres; the uid is spliced in as text and becomes the sub claim.
    return QStringLiteral(
               "begin;\nset local role authenticated;\n"
               "set local \"request.jwt.claims\" to '{\"sub\":\"%1\",\"role\":\"authenticated\"}';\n%2\ncommit;\n")
        .arg(uid, body);
}

// Same transaction shape as for a signed-in user, but with the anon role and claims that hold no
// sub.
QString asAnon(const QString &body)
{
    return QStringLiteral("begin;\nset local role anon;\n"
                          "set local \"request.jwt.claims\" to '{\"role\":\"anon\"}';\n%1\ncommit;\n")
        .arg(body);
}

// The statement the REST service runs for an upsert on (user_id, key).
QString upsert(const QString &uid, const QString &key, const QString &json)
{
    // The value is placed inside single quotes and cast to jsonb; returning updated_at makes every
    // successful call print exactly one line.
    return QStringLiteral("insert into public.user_data (user_id, key, value) values ('%1', '%2', '%3'::jsonb) "
                          "on conflict (user_id, key) do update set user_id = excluded.user_id, key = excluded.key, "
                          "value = excluded.value returning updated_at;")
        .arg(uid, key, json);
}

} // namespace

class TestBackendSchema : public QObject {
    Q_OBJECT

    Cluster cluster;
    // Fresh UUIDs on each run give the two test users; both are created in auth.users by
    // initTestCase.
    QString a = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QString b = QUuid::createUuid().toString(QUuid::WithoutBraces);

    // Runs as the superuser, outside any role switch or row rule; on failure it logs psql's errors
    // and returns the trimmed output, which may be empty.
    QString superuser(const QString &query)
    {
        const Result r = cluster.sql(query);
        if (!r.ok)
            qWarning() << r.err;
        return r.out.trimmed();
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(cluster.start(&error), qPrintable(error));
        // Set when the test runs through ctest; both the stub and the migrations are read from
        // this folder.
        const QString source = qEnvironmentVariable("LOMVU_SOURCE_DIR");
        QVERIFY2(!source.isEmpty(), "run through ctest: LOMVU_SOURCE_DIR names the source folder");
        QFile stub(source + QStringLiteral("/tests/backend/vendor_stub.sql"));
        QVERIFY(stub.open(QIODevice::ReadOnly));
        // The stub loads before any migration, so the migrations find the auth and storage schemas
        // they are run against.
        Result r = cluster.sql(QString::fromUtf8(stub.readAll()));
        QVERIFY2(r.ok, qPrintable(r.err));

        // Migrations in name order, as the vendor applies them.
        QDir migrations(source + QStringLiteral("/backend"));
        const QStringList files = migrations.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
        // The migration count is fixed at four, so adding a migration file means changing this
        // number.
        QCOMPARE(files.size(), 4);
        for (const QString &name : files) {
            QFile f(migrations.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            r = cluster.sql(QString::fromUtf8(f.readAll()));
            QVERIFY2(r.ok, qPrintable(name + QStringLiteral(": ") + r.err));
        }
        // The two users exist in auth.users, whose rows deleteMyAccountRemovesOnlyTheCaller later
        // counts.
        r = cluster.sql(QStringLiteral("insert into auth.users (id, email) values ('%1', 'a@example.com'), "
                                       "('%2', 'b@example.com');")
                            .arg(a, b));
        QVERIFY2(r.ok, qPrintable(r.err));
    }

    void cleanupTestCase() { cluster.stop(); }

    void upsertReplacesTheRowAndReturnsIt()
    {
        // The first slot to write, so A has no other rows yet and the select below can expect
        // exactly one.
        const Result first = cluster.sql(as(a, upsert(a, QStringLiteral("gear"), QStringLiteral("[1]"))));
        QVERIFY2(first.ok, qPrintable(first.err));
        QCOMPARE(first.lines().size(), 1);
        const Result second = cluster.sql(as(a, upsert(a, QStringLiteral("gear"), QStringLiteral("[2]"))));
        QVERIFY2(second.ok, qPrintable(second.err));
        QCOMPARE(second.lines().size(), 1);
        // The second upsert on the same key gets a new updated_at rather than repeating the first.
        QVERIFY(second.lines().first() != first.lines().first());
        const Result rows = cluster.sql(as(a, QStringLiteral("select key, value::text from public.user_data;")));
        QCOMPARE(rows.lines(), QStringList{QStringLiteral("gear|[2]")});
        // A client cannot choose its own update time.
        const Result forced = cluster.sql(as(
            a, QStringLiteral(
                   "update public.user_data set updated_at = '2000-01-01' where key = 'gear' returning updated_at;")));
        // The update itself succeeds; the server replaces the stamp, so the returned one does not
        // start with 2000.
        QVERIFY(forced.ok);
        QVERIFY(!forced.out.startsWith(QLatin1String("2000")));
    }

    // What the sync's conditional writes run: an insert that does nothing when
    // the row exists, and an update filtered on the stamp as the REST service
    // reports it in JSON. Only the row as read is written, and each write gets
    // a later stamp, also when the clock is behind the stored one.
    void writesTakeOnlyTheRowRead()
    {
        // The REST service reports times in UTC.
        const QString insert =
            QStringLiteral("set local time zone 'UTC'; "
                           "insert into public.user_data (user_id, key, value) values ('%1', 'progress', '%2'::jsonb) "
                           "on conflict (user_id, key) do nothing returning to_json(updated_at) #>> '{}';");
        // %1 is the user, %2 the new value and %3 the stamp as last read, so the update only hits
        // a row still carrying that stamp.
        const QString update = QStringLiteral("set local time zone 'UTC'; update public.user_data set value = "
                                              "'%2'::jsonb where user_id = '%1' and key = 'progress' "
                                              "and updated_at = '%3' returning to_json(updated_at) #>> '{}';");
        const Result first = cluster.sql(as(a, insert.arg(a, QStringLiteral("[1]"))));
        QVERIFY2(first.ok, qPrintable(first.err));
        QCOMPARE(first.lines().size(), 1);
        // to_json with #>> gives the JSON text form of the stamp, with a 'T' between date and time
        // and a "+00:00" offset because of the UTC zone.
        const QString read = first.lines().first();
        QVERIFY2(read.contains(u'T') && read.contains(u'+'), qPrintable(read));
        const Result again = cluster.sql(as(a, insert.arg(a, QStringLiteral("[9]"))));
        QVERIFY2(again.ok, qPrintable(again.err));
        // The row already exists, so "do nothing" returns no row and [9] is never written.
        QVERIFY(again.lines().isEmpty());

        const Result written = cluster.sql(as(a, update.arg(a, QStringLiteral("[2]"), read)));
        QVERIFY2(written.ok, qPrintable(written.err));
        QCOMPARE(written.lines().size(), 1);
        // The write with the stamp just read hits one row and returns a different stamp.
        QVERIFY(written.lines().first() != read);
        const Result stale = cluster.sql(as(a, update.arg(a, QStringLiteral("[3]"), read)));
        QVERIFY2(stale.ok, qPrintable(stale.err));
        // The old stamp no longer matches, so [3] is not written.
        QVERIFY(stale.lines().isEmpty());
        const Result foreign = cluster.sql(as(b, update.arg(a, QStringLiteral("[4]"), written.lines().first())));
        QVERIFY2(foreign.ok, qPrintable(foreign.err));
        // B holds A's current stamp and id yet reaches no row.
        QVERIFY(foreign.lines().isEmpty());
        QCOMPARE(superuser(QStringLiteral(
                               "select value::text from public.user_data where user_id = '%1' and key = 'progress';")
                               .arg(a)),
                 QStringLiteral("[2]"));

        // A stamp ahead of the server's clock (set aside the trigger) is still followed by a later one.
        QVERIFY(cluster
                    .sql(QStringLiteral("alter table public.user_data disable trigger user_data_touch; "
                                        "update public.user_data set updated_at = '2999-01-01 00:00:00+00' "
                                        "where user_id = '%1' and key = 'progress'; "
                                        "alter table public.user_data enable trigger user_data_touch;")
                             .arg(a))
                    .ok);
        // The stored stamp is 2999-01-01 00:00:00 and the clock is far behind it; the new stamp
        // comes back one microsecond later, not at the clock's time.
        const Result ahead =
            cluster.sql(as(a, update.arg(a, QStringLiteral("[5]"), QStringLiteral("2999-01-01T00:00:00+00:00"))));
        QVERIFY2(ahead.ok, qPrintable(ahead.err));
        QCOMPARE(ahead.lines(), QStringList{QStringLiteral("2999-01-01T00:00:00.000001+00:00")});
    }

    void otherUsersRowsAreOutOfReach()
    {
        QVERIFY(cluster.sql(as(a, upsert(a, QStringLiteral("settings"), QStringLiteral("{\"a\":1}")))).ok);
        QVERIFY(cluster.sql(as(b, upsert(b, QStringLiteral("settings"), QStringLiteral("{\"b\":1}")))).ok);

        // An unfiltered read returns the caller's rows only.
        const Result read = cluster.sql(as(b, QStringLiteral("select user_id, key from public.user_data;")));
        QVERIFY2(read.ok, qPrintable(read.err));
        QCOMPARE(read.lines(), QStringList{b + QStringLiteral("|settings")});

        const Result update = cluster.sql(
            as(b, QStringLiteral("update public.user_data set value = '{}' where user_id = '%1' returning 1;").arg(a)));
        QVERIFY(update.ok);
        // The update of A's rows succeeds but touches none; the delete below behaves the same.
        QVERIFY(update.lines().isEmpty());
        const Result remove =
            cluster.sql(as(b, QStringLiteral("delete from public.user_data where user_id = '%1' returning 1;").arg(a)));
        QVERIFY(remove.ok);
        QVERIFY(remove.lines().isEmpty());
        // Writing a row in A's name, or moving one's own row to A, is refused.
        const Result forged = cluster.sql(as(b, upsert(a, QStringLiteral("settings"), QStringLiteral("{}"))));
        // The insert in A's name fails outright, with PostgreSQL's row-level security error.
        QVERIFY(!forged.ok);
        QVERIFY2(forged.err.contains(QLatin1String("row-level security")), qPrintable(forged.err));
        const Result moved = cluster.sql(
            as(b, QStringLiteral("update public.user_data set user_id = '%1' where key = 'settings';").arg(a)));
        QVERIFY(!moved.ok);

        // Signed-out callers see nothing at all.
        const Result anon = cluster.sql(asAnon(QStringLiteral("select count(*) from public.user_data;")));
        // Unlike storage.objects below, signed-out callers are refused the table itself rather
        // than shown no rows.
        QVERIFY(!anon.ok);
        QVERIFY2(anon.err.contains(QLatin1String("permission denied")), qPrintable(anon.err));

        // A's value is untouched; jsonb prints it with a space after the colon.
        QCOMPARE(superuser(QStringLiteral(
                               "select value::text from public.user_data where user_id = '%1' and key = 'settings';")
                               .arg(a)),
                 QStringLiteral("{\"a\": 1}"));
    }

    void storyboardsStayInTheirOwnersFolder()
    {
        // The owner column is filled from the caller's claims through auth.uid().
        const QString insert = QStringLiteral("insert into storage.objects (bucket_id, name, owner) values "
                                              "('%1', '%2', auth.uid()) returning 1;");
        QVERIFY(cluster.sql(as(a, insert.arg(QStringLiteral("storyboards"), a + QStringLiteral("/shot-1.jpg")))).ok);
        QVERIFY(cluster.sql(as(b, insert.arg(QStringLiteral("storyboards"), b + QStringLiteral("/shot-1.jpg")))).ok);
        // B cannot write under A's folder; below, A cannot write outside any folder or into
        // another bucket.
        QVERIFY(!cluster.sql(as(b, insert.arg(QStringLiteral("storyboards"), a + QStringLiteral("/shot-2.jpg")))).ok);
        QVERIFY(!cluster.sql(as(a, insert.arg(QStringLiteral("storyboards"), QStringLiteral("shot-3.jpg")))).ok);
        QVERIFY(!cluster.sql(as(a, insert.arg(QStringLiteral("other"), a + QStringLiteral("/shot-4.jpg")))).ok);

        const Result listed = cluster.sql(as(b, QStringLiteral("select name from storage.objects order by name;")));
        QVERIFY(listed.ok);
        // B lists only its own object, though A's is stored too.
        QCOMPARE(listed.lines(), QStringList{b + QStringLiteral("/shot-1.jpg")});
        const Result replaced = cluster.sql(
            as(b, QStringLiteral("update storage.objects set metadata = '{}' where name = '%1/shot-1.jpg' returning 1;")
                      .arg(a)));
        QVERIFY(replaced.ok);
        // B's update of A's object succeeds but touches nothing, as does the delete below.
        QVERIFY(replaced.lines().isEmpty());
        const Result removed = cluster.sql(
            as(b, QStringLiteral("delete from storage.objects where name like '%1/%%' returning 1;").arg(a)));
        QVERIFY(removed.ok);
        QVERIFY(removed.lines().isEmpty());
        const Result anon = cluster.sql(asAnon(QStringLiteral("select name from storage.objects;")));
        QVERIFY(anon.ok);
        // Signed-out callers may query storage.objects but get no rows back.
        QVERIFY(anon.lines().isEmpty());
        // Only the two allowed inserts were stored; the three refused ones left nothing.
        QCOMPARE(superuser(QStringLiteral("select count(*) from storage.objects;")), QStringLiteral("2"));
    }

    void deleteMyAccountRemovesOnlyTheCaller()
    {
        QVERIFY(cluster.sql(as(a, upsert(a, QStringLiteral("shoots"), QStringLiteral("[]")))).ok);
        QVERIFY(cluster.sql(as(b, upsert(b, QStringLiteral("shoots"), QStringLiteral("[]")))).ok);

        const Result anon = cluster.sql(asAnon(QStringLiteral("select public.delete_my_account();")));
        QVERIFY(!anon.ok);
        QVERIFY2(anon.err.contains(QLatin1String("permission denied")), qPrintable(anon.err));
        // The authenticated role with no claims at all is refused by the function itself with "not
        // signed in".
        const Result nobody = cluster.sql(QStringLiteral("begin; set local role authenticated; "
                                                         "select public.delete_my_account(); commit;"));
        QVERIFY(!nobody.ok);
        QVERIFY2(nobody.err.contains(QLatin1String("not signed in")), qPrintable(nobody.err));

        const Result deleted = cluster.sql(as(a, QStringLiteral("select public.delete_my_account();")));
        QVERIFY2(deleted.ok, qPrintable(deleted.err));
        QCOMPARE(superuser(QStringLiteral("select count(*) from auth.users where id = '%1';").arg(a)),
                 QStringLiteral("0"));
        QCOMPARE(superuser(QStringLiteral("select count(*) from public.user_data where user_id = '%1';").arg(a)),
                 QStringLiteral("0"));
        QCOMPARE(superuser(QStringLiteral("select count(*) from auth.users where id = '%1';").arg(b)),
                 QStringLiteral("1"));
        // B keeps its settings row from otherUsersRowsAreOutOfReach and its shoots row from this
        // slot.
        QCOMPARE(superuser(QStringLiteral("select count(*) from public.user_data where user_id = '%1';").arg(b)),
                 QStringLiteral("2"));
        // B's storyboard is untouched too.
        QCOMPARE(superuser(QStringLiteral("select count(*) from storage.objects where name like '%1/%%';").arg(b)),
                 QStringLiteral("1"));
    }
};

// Runs without a GUI application object, since only processes and files are used.
QTEST_GUILESS_MAIN(TestBackendSchema)
#include "tst_backendschema.moc"
