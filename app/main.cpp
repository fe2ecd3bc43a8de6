// Wantomierz: standing-rigging sizes of a ship model from the mainmast's base diameter.
#include <QDialog>

#include "about/TAboutBox.h"
#include "app/TForm1.h"
#include "app/application.h"
#include "banner/TForm2.h"

int main(int argc, char *argv[])
{
    app::Application application(argc, argv);

    TForm1 form; // finds and reads dane.csv
    if (form.terminated())
        return 0;
    TForm2 pictureHolder; // never shown
    form.setPictureHolder(&pictureHolder);
    TAboutBox about(&form);
    form.setAboutBox(&about);

    form.showMaximized();
    return application.exec();
}
