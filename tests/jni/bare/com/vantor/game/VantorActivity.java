package com.vantor.game;

/** A host with none of the methods that the game looks for. */
final class VantorActivity {
    /** The right name with the wrong signature. */
    static int getDate() {
        return 7;
    }
}
