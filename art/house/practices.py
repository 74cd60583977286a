"""The timed practices of the instruments and the laptop. Objectives refer to a practice by its English name."""

# Minutes. Early instruments suit a player who stays; later ones, a player who drops in.
QUICK = (1, 3, 10, 60, 240)
STEADY = (2, 5, 15, 120, 480)
LONG = (3, 10, 30, 240, 720)
EPIC = (5, 20, 60, 480, 1440)

# Pay grows more slowly than time, so that short practices are the better rate and long ones the better wait.
PATIENCE = 0.72


def course(minutes, fame, coins, *names):
    """Practices of growing length; `fame` and `coins` are what one minute would pay."""
    return [
        {
            "name": english,
            "name_fr": french,
            "durationMins": length,
            "famePoints": round_off(fame * length**PATIENCE),
            "starCoins": round_off(coins * length**PATIENCE),
        }
        for length, (english, french) in zip(minutes, (name.split(" / ") for name in names))
    ]


def round_off(amount):
    step = 1 if amount < 30 else 5 if amount < 200 else 10
    return step * round(amount / step)


# fmt: off
PRACTICES = {
    "Microphone": course(
        QUICK, 3, 10, "Warm Up / Échauffement", "Sing Scales / Vocalises", "Learn a Ballad / Une ballade",
        "Hit High Notes / Notes aiguës", "Karaoke Night / Soirée karaoké"),
    "Acoustic Guitar": course(
        QUICK, 3, 12, "Tune Up / Accordage", "Three Chords / Trois accords", "Fingerpicking / Arpèges",
        "Campfire Songs / Feu de camp", "Go Busking / Concert de rue"),
    "Keyboard": course(
        STEADY, 4, 14, "Find Middle C / Trouver le do", "Play Scales / Gammes", "Both Hands / À deux mains",
        "Write a Hook / Un refrain", "Wedding Set / Bal de mariage"),
    "Bongos": course(
        QUICK, 3.5, 14, "Tap Along / Tapoter", "Slap and Roll / Frappes roulées", "Salsa Groove / Rythme salsa",
        "Drum Circle / Cercle de percus", "Carnival / Carnaval"),
    "Drums": course(
        STEADY, 4.5, 18, "Keep the Beat / Tenir le tempo", "Paradiddles / Moulins", "Big Fills / Gros breaks",
        "Drum Solo / Solo de batterie", "Wake the Street / Tapage nocturne"),
    "Bass Guitar": course(
        STEADY, 6, 22, "Root Notes / Fondamentales", "Lock the Groove / Caler le groove", "Slap Bass / Slap",
        "Funk Workout / Séance funk", "Shake the Walls / Secouer les murs"),
    "Electric Guitar": course(
        LONG, 8, 28, "Power Chords / Gros accords", "Killer Riff / Riff d'enfer", "Bend and Slide / Tirés et glissés",
        "Shred a Solo / Solo endiablé", "Stadium Set / Tour des stades"),
    "Decks": course(
        LONG, 11, 34, "Match Beats / Caler les disques", "Scratch / Scratch", "Make a Mixtape / Une mixtape",
        "Club Night / Nuit en club", "All-Night Rave / Nuit blanche"),
    "Synthesizer": course(
        LONG, 17, 48, "Twiddle Knobs / Réglages", "Build a Patch / Créer un son", "Arpeggiator / Arpégiateur",
        "Film Score / Musique de film", "Space Opera / Opéra spatial"),
    "Saxophone": course(
        LONG, 20, 52, "Long Tones / Sons filés", "Blues Licks / Phrases blues", "Smooth Solo / Solo de velours",
        "Bebop / Be-bop", "Jazz Club / Club de jazz"),
    "Piano": course(
        EPIC, 32, 70, "Five Fingers / Cinq doigts", "Ragtime / Ragtime", "Nocturne / Nocturne",
        "Sonata / Sonate", "Grand Concerto / Grand concerto"),
    "Double Bass": course(
        EPIC, 50, 88, "Pizzicato / Pizzicato", "Walking Bass / Walking bass", "Rockabilly / Rockabilly",
        "Swing Session / Séance swing", "Big Band Tour / Tournée big band"),
    "Violin": course(
        EPIC, 80, 115, "Rosin the Bow / Colophane", "Vibrato / Vibrato", "Fiddle a Jig / Une gigue",
        "String Quartet / Quatuor à cordes", "Symphony / Symphonie"),
    "Laptop": course(
        STEADY, 4, 10, "Answer Fan Mail / Courrier des fans", "Post a Selfie / Poster un selfie",
        "Write Lyrics / Écrire un texte", "Edit a Video / Monter un clip", "Mix a Demo / Mixer une démo"),
}
# fmt: on
