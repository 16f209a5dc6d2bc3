// The web host: serves the game's panes and windows to the user's browser on 127.0.0.1.
#pragma once
