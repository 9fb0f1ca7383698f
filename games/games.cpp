namespace games_dummy {}
