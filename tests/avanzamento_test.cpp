// Long work says how far it is on standard error, a terminal, and nothing of
// it reaches standard output: a product that lasts over a second, and values
// read from a pipe that come slowly.
#include "processo.h"
#include "terminale.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

std::string nomeTemporaneo(const char* cosa)
{
    return "/tmp/matrici-" + std::string(cosa) + "-" + std::to_string(getpid());
}

std::string contenuto(const std::string& nome)
{
    std::ifstream file(nome, std::ios::binary);
    std::stringstream testo;
    testo << file.rdbuf();
    return testo.str();
}

// Once the work is over its line is gone: the terminal shows nothing.
void nienteSulloSchermo(const Terminale& t)
{
    for (const auto& riga : t.video().righe())
        EXPECT_EQ(riga, "");
}

// The line shows at once (MATRICI_AVANZAMENTO=0, where it waits a second
// by default), so a short product is enough, on one thread so that it is
// not over too soon; its values are zeros, the shortest text there is.
TEST(Avanzamento, UnProdottoLungo)
{
    constexpr int n = 640;
    const std::string ingresso = nomeTemporaneo("prodotto"), uscita = nomeTemporaneo("uscita");
    {
        std::ofstream file(ingresso, std::ios::binary);
        file << "p " << n << " " << n << " " << n << " " << n << "\n";
        std::string riga;
        for (int k = 0; k < n; ++k)
            riga += "0 ";
        riga += "\n";
        for (int k = 0; k < 2 * n; ++k)
            file << riga;
        file << "e\n";
    }
    std::vector<std::string> ambiente = XTERM;
    ambiente.push_back("MATRICI_AVANZAMENTO=0");
    ambiente.push_back("MATRICI_FILI=1");
    Terminale t(ambiente, uscita, 24, 80, ingresso);
    const int stato = t.attendiFine(60000);
    ASSERT_TRUE(WIFEXITED(stato));
    EXPECT_EQ(WEXITSTATUS(stato), 0);
    EXPECT_NE(t.schermo().find("\rmatrici: prodotto al "), std::string::npos) << t.schermo();
    EXPECT_NE(t.schermo().find(" righe di 640), manca"), std::string::npos) << t.schermo();
    nienteSulloSchermo(t);

    Canali daFile;
    daFile.entrataDa = ingresso.c_str();
    const Esito senza = esegui("", {}, 0, daFile);
    EXPECT_EQ(senza.errori, "");
    EXPECT_TRUE(contenuto(uscita) == senza.uscita) << "standard output differs";
    std::remove(ingresso.c_str());
    std::remove(uscita.c_str());
}

// Values that come slowly through a pipe, for each matrix of a sum, the line
// shown at once: which matrix, how many of its values are read; and, where
// the input ends before the matrix does, the line gives way to the message
// that says so. The only matrix of a transpose is "the matrix".
TEST(Avanzamento, ValoriCheArrivanoPianoDaUnTubo)
{
    constexpr int valori = 6000, pezzi = 12; // two matrices of 3000 values, 0.3 s each
    struct Caso {
        bool somma; // else a transpose of 1 x 6000
        bool tutti; // all the values come, and then the end
    };
    for (const Caso caso : {Caso{true, true}, Caso{true, false}, Caso{false, true}}) {
        const bool tutti = caso.tutti;
        const std::string tubo = nomeTemporaneo("tubo"), uscita = nomeTemporaneo("uscita");
        ASSERT_EQ(mkfifo(tubo.c_str(), 0600), 0);
        std::string scritto =
            caso.somma ? "s 1 " + std::to_string(valori / 2) + "\n" : "t 1 " + std::to_string(valori) + "\n";
        // The program first, on a process of one thread, then who feeds it.
        std::vector<std::string> ambiente = XTERM;
        ambiente.push_back("MATRICI_AVANZAMENTO=0");
        Terminale t(ambiente, uscita, 24, 80, tubo);
        std::thread scrittore([&] {
            const int fd = open(tubo.c_str(), O_WRONLY);
            (void)!write(fd, scritto.data(), scritto.size());
            for (int pezzo = 0; pezzo < (tutti ? pezzi : pezzi / 2 - 1); ++pezzo) {
                std::string testo;
                for (int k = 0; k < valori / pezzi; ++k)
                    testo += "7 ";
                (void)!write(fd, testo.data(), testo.size());
                scritto += testo;
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            if (tutti) {
                (void)!write(fd, "\ne\n", 3);
                scritto += "\ne\n";
            }
            close(fd);
        });
        const int stato = t.attendiFine(30000);
        scrittore.join();
        ASSERT_TRUE(WIFEXITED(stato));
        EXPECT_EQ(WEXITSTATUS(stato), tutti ? 0 : 1);
        if (caso.somma) {
            EXPECT_NE(t.schermo().find("\rmatrici: lettura di A al "), std::string::npos) << t.schermo();
            EXPECT_EQ(t.schermo().find("\rmatrici: lettura di B al ") != std::string::npos, tutti) << t.schermo();
            EXPECT_NE(t.schermo().find(" valori di 3000)"), std::string::npos) << t.schermo();
        } else {
            EXPECT_NE(t.schermo().find("\rmatrici: lettura della matrice al "), std::string::npos) << t.schermo();
            EXPECT_NE(t.schermo().find(" valori di 6000)"), std::string::npos) << t.schermo();
        }
        if (tutti)
            nienteSulloSchermo(t);
        else
            EXPECT_EQ(t.video().righe(), std::vector<std::string>({FINITO, ""}));
        EXPECT_TRUE(contenuto(uscita) == esegui(scritto).uscita) << "standard output differs";
        std::remove(tubo.c_str());
        std::remove(uscita.c_str());
    }
}

// Work under a second shows nothing.
TEST(Avanzamento, LavoroBreveNonDiceNiente)
{
    const std::string ingresso = nomeTemporaneo("breve"), uscita = nomeTemporaneo("uscita");
    std::ofstream(ingresso) << "p 2 2 2 2 1 2 3 4 5 6 7 8 e\n";
    Terminale t(XTERM, uscita, 24, 80, ingresso);
    ASSERT_TRUE(WIFEXITED(t.attendiFine()));
    EXPECT_EQ(t.schermo(), "");
    std::remove(ingresso.c_str());
    std::remove(uscita.c_str());
}

} // namespace
