// Window definitions land here.
